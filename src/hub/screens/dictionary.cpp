#include "hub/screens/dictionary.h"

#include "runtime/world.h"

namespace td {

sys_dic& open_dictionary(sys_dic::Tab tab) { return create<sys_dic>({}, tab); }

}  // namespace td
