#pragma once

namespace BusinessLogic {

/// The base of every reply record. A derived record's JsonMembers calls this one first.
struct ResultBase
{
    /// 0, or a NuveErrorCodeConstant.
    int errNo = 0;

    static void JsonMembers(auto& self, auto member) { member("errno", self.errNo); }
};

} // namespace BusinessLogic
