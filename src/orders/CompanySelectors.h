#pragma once
// The company selector the three members share: the user's companies in stored order, and a
// choice that starts the member's follow-up on a new runtime thread with that company.

#include <functional>

namespace orders {

enum class CompanySelectorMember { Invoices, ShippingLabel, Envelopes };

// Runs the member's window; after a choice, `followUp` starts on a thread of its own that
// keeps a copy of the chosen company as its own.
void runCompanySelector(CompanySelectorMember member, std::function<void()> followUp);

} // namespace orders
