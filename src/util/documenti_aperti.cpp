#include "util/documenti_aperti.h"

namespace velmo::app {

forms::DocumentCounter& contatoreVendite() {
    static forms::DocumentCounter c(4);
    return c;
}

forms::DocumentCounter& contatoreSaggi() {
    static forms::DocumentCounter c(4);
    return c;
}

} // namespace velmo::app
