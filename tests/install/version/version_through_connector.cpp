// The connector's header brings the version with it.
#include <peri_connector.h>

static_assert(PERI_CONNECTOR_VERSION == PERI_CONNECTOR_VERSION_MAJOR * 10000 +
                                            PERI_CONNECTOR_VERSION_MINOR * 100 +
                                            PERI_CONNECTOR_VERSION_PATCH,
              "peri_connector.h defines the version");

int main() { return 0; }
