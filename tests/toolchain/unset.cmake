# The folder not named, in the cache or in the environment.
