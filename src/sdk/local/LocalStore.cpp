/*
 * Sells products for nothing and records each sale as a ledger row. A purchase looks up the
 * product, shows a sheet, and on acceptance appends a pending row; Confirm turns it to confirmed.
 * Pending lists the unconfirmed rows, and Restore lists them all. Connect has to succeed first,
 * since products are found only in the list it keeps.
 */
#include "sdk/local/LocalStore.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/platform/Clock.h"
#include "sdk/local/Sheet.h"

namespace lumi {
namespace {

// The order matches the row that Pay appends; kColumns comes to 4, the ledger's width.
enum Column { kId, kProduct, kPayload, kState, kColumns };

constexpr char kPending[] = "pending";
constexpr char kConfirmed[] = "confirmed";

}  // namespace

LocalStore::LocalStore() : m_Ledger("store", kColumns) {}

void LocalStore::Connect(std::vector<Product> products, Callback<void(bool)> onDone) {
    Answer([=, this] {
        const bool connected = Reachable();
        // A failed connection leaves the products of an earlier one in place.
        if (connected) m_Products = products;
        onDone(connected);
    });
}

// The pointer leads into m_Products, so it holds only until Connect replaces the list.
const StoreSdk::Product* LocalStore::Find(const std::string& productId) const {
    const auto found = std::ranges::find(m_Products, productId, &Product::id);
    return found == m_Products.end() ? nullptr : &*found;
}

std::string LocalStore::PriceText(const std::string& productId) const {
    const Product* product = Find(productId);
    // A price of 1.5 gives "$1.50".
    return product ? fmt::format("${:.2f}", product->price) : "";
}

void LocalStore::Purchase(const std::string& productId, const std::string& payload, Callback<void(Outcome)> onDone) {
    // What the player chose on the sheet is reported after a further latency, whereas a failure
    // before the sheet is reported directly.
    const auto finish = [=, this](Outcome outcome) { Answer([=] { onDone(outcome); }); };
    Answer([=, this] {
        const Product* product = Find(productId);
        if (!product || !Reachable()) return onDone(Outcome::Failed);
        Sheet::Open(
            {.name = "StandInStore",
             .title = "Store",
             .icon = product->icon,
             .heading = product->title,
             .body = fmt::format("Listed at {}, but here it is free.\nNothing is charged.", PriceText(productId)),
             .acceptLabel = "BUY",
             .onAccept = {this, [=, this] { finish(Pay(productId, payload)); }},
             .onDismiss = {this, [=] { finish(Outcome::Cancelled); }}});
    });
}

StoreSdk::Outcome LocalStore::Pay(const std::string& productId, const std::string& payload) {
    // The time keeps ids apart even when the ledger has been lost.
    const std::string id = fmt::format("local-{}-{}", UtcNow().UnixSeconds(), m_Ledger.All().size() + 1);
    // Nothing is written when the service is unreachable, and a row that the ledger could not
    // append counts as a failed purchase.
    return Reachable() && m_Ledger.Append({id, productId, payload, kPending}) ? Outcome::Paid : Outcome::Failed;
}

void LocalStore::Confirm(const std::string& transactionId) {
    // The transaction stays pending, so Pending goes on listing it.
    if (!Reachable()) return;
    Ledger::Rows rows = m_Ledger.All();
    for (Ledger::Row& row : rows) {
        if (row[kId] == transactionId) row[kState] = kConfirmed;
    }
    m_Ledger.Replace(std::move(rows));
}

void LocalStore::Restore(Callback<void(const std::optional<Transactions>&)> onDone) {
    // No value means the restore failed; an empty list means there was nothing to restore.
    Answer([=, this] { onDone(Reachable() ? std::optional(List(false)) : std::nullopt); });
}

StoreSdk::Transactions LocalStore::List(bool pendingOnly) const {
    Transactions transactions;
    for (const Ledger::Row& row : m_Ledger.All()) {
        if (!pendingOnly || row[kState] == kPending)
            transactions.push_back({row[kId], row[kProduct], "USD", row[kPayload]});
    }
    return transactions;
}

}  // namespace lumi
