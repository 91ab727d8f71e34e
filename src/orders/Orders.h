#pragma once
// The orders subsystem's entry procedures, as the other subsystems call them (with
// SharedRequest set as each says): the inventory and its item pickers, the user's companies,
// the order form and the invoices.

namespace orders {

// "Browse Invoice Records": every order, by name, company or date, the unprinted ones and
// those with a balance; tags them in table 10 (cleared at each opening) for the invoices,
// the report and the shipping labels; adds, changes and deletes them through UPDATEORDERS.
// Runs on the thread a company selector starts, for that thread's company. Answers 2.
void INVOICEBROWSE();

// "Select Company Name For Return Address": the user's companies in stored order. With
// SharedRequest 4 the chosen company goes into the SelectedCompany globals and, as its own
// copy, to the follow-up started on a new runtime thread: the invoice list (SELECTCOMPANY),
// the shipping label (COMPANYFORM) or the envelopes (SELECTCOMPANYENVELOPE). Answers 1 after
// a choice, else 2.
void SELECTCOMPANY();
void COMPANYFORM();
void SELECTCOMPANYENVELOPE();
// Start-up: the contact list's invoice and envelope buttons and the label-type window's
// shipping-label button start their selectors, each with SharedRequest 4.
void installCompanySelectors();

// "Browse the INVENTORY File": the items by code or description, with locators; adds,
// changes and deletes them through UPDATEINVENTOR. Answers 2.
void INVENTORYFILEBROWSE();

// "Update the INVENTOR File": adds (1), changes (2) or deletes (3) the item in the INVENTOR
// buffer; answers 1 once saved or deleted, else 2.
void UPDATEINVENTOR();

// "Browse the INVENTOR File": the pick list of one item line of the order form. With
// SharedRequest 4 it opens at the code in the INVENTOR buffer; "&Select" answers 1, "Close"
// answers 2, and either leaves the highlighted item in the buffer. Each name is its own list.
void LOOKUP1();
void LOOKUP2();
void LOOKUP3();
void LOOKUP4();
void LOOKUP5();
void LOOKUP6();
void LOOKUP7();
void LOOKUP8();

// "Add Your Company Name": the user's companies in the order they are stored; adds, changes
// and deletes them through UPDATECOMPANY. Answers 2.
void COMPANYNAME();

// "Enter Your Company Name": adds (1), changes (2) or deletes (3) the company in the COMPANY
// buffer; answers 1 once saved or deleted, else 2.
void UPDATECOMPANY();

// The order form over ORDERS: SharedRequest 1 adds an order numbered one past the highest
// invoice number, 2 changes and 3 deletes the order in the buffer; answers 1 once saved or
// deleted, else 2. Its tax uses the running thread's company (shared/company).
void UPDATEORDERS();

// "Invoice Memo This Will Print On Invoice": edits the memo of the order in the ORDERS
// buffer in place; answers 2.
void MEMOWINDOW();

// The invoices of the orders tagged in table 10, under the running thread's company: every
// tagged order, or only those not yet printed. Each order is marked printed once its page
// has reached the printer.
void PRINTINVOICE();
void PRINTUNPRINTEDINVOICES();

// The "Invoice Report": one line per order tagged in table 10 (every order when none is
// tagged) with the sums of their tax and totals.
void PRINTTAGGEDRPTINV();

} // namespace orders
