// The version header on its own, as a module includes it to require a
// release.
#include <peri_connector_version.h>

static_assert(PERI_CONNECTOR_VERSION_MAJOR == EXPECTED_MAJOR, "the major version is the project's");
static_assert(PERI_CONNECTOR_VERSION_MINOR == EXPECTED_MINOR, "the minor version is the project's");
static_assert(PERI_CONNECTOR_VERSION_PATCH == EXPECTED_PATCH, "the patch version is the project's");
static_assert(PERI_CONNECTOR_VERSION ==
                  EXPECTED_MAJOR * 10000 + EXPECTED_MINOR * 100 + EXPECTED_PATCH,
              "the number is MAJOR * 10000 + MINOR * 100 + PATCH");

constexpr bool same(const char* a, const char* b) {
  return *a == *b && (*a == '\0' || same(a + 1, b + 1));
}
static_assert(same(PERI_CONNECTOR_VERSION_STRING, EXPECTED_NAME),
              "the string is the name the build shows, its pre-release mark included");

// The preprocessor compares it, as the header's example does.
#if PERI_CONNECTOR_VERSION != EXPECTED_MAJOR * 10000 + EXPECTED_MINOR * 100 + EXPECTED_PATCH
#error "PERI_CONNECTOR_VERSION is not the project's version to the preprocessor"
#endif

int main() { return 0; }
