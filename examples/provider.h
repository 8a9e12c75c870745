// The demo's provider module: it owns the lifetime of the peripherals
// object and publishes it through the connector.
#ifndef DEMO_PROVIDER_H
#define DEMO_PROVIDER_H

#include <demo_provider_export.h>

namespace demo {

// Creates the object and deposits it with the connector.
DEMO_PROVIDER_EXPORT void StartProvider();

// Retires the object: empties the connector's slot.
DEMO_PROVIDER_EXPORT void StopProvider();

}  // namespace demo

#endif  // DEMO_PROVIDER_H
