# A parent's shared library vek_lang, made after the connector, would be a
# second file of the stand-in's name: refused in words.
list(APPEND CASE_OPTIONS -DPARENT_OWN_VEK_LANG=SHARED)
