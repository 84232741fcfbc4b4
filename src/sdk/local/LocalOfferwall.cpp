/*
 * Plays an offerwall whose balance and last offer day share a single ledger row. RequestContent
 * makes a page ready, ShowContent uses that up and opens it, and accepting the offer runs
 * CompleteOffer, which pays and marks the day. Connection and content results go to the listener,
 * while balance and spend results go to the caller's own callback.
 */
#include "sdk/local/LocalOfferwall.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/platform/Clock.h"
#include "sdk/local/Sheet.h"

namespace lumi {
namespace {

// The ledger has one row.
enum Column { kCoins, kLastOfferDay, kColumns };

constexpr char kCurrency[] = "Coin";
constexpr char kUnreachable[] = "The service cannot be reached";
constexpr int kMaxCoins = 1'000'000;

std::string Today() {
    return UtcNow().ToString("yyyy-MM-dd");
}

}  // namespace

// The ledger drops loaded rows that are not two texts wide, so both columns of row 0 can be read
// whenever a row exists.
LocalOfferwall::LocalOfferwall() : m_Ledger("offerwall", kColumns) {}

int LocalOfferwall::Coins() const {
    // Text that is no number counts as 0, and the bounds keep sums small: 1000000 coins plus an
    // offer are stored as 1000050 but read back as 1000000.
    return m_Ledger.All().empty() ? 0 : std::clamp(ParseInt(m_Ledger.All()[0][kCoins]).value_or(0), 0, kMaxCoins);
}

std::string LocalOfferwall::LastOfferDay() const {
    return m_Ledger.All().empty() ? "" : m_Ledger.All()[0][kLastOfferDay];
}

void LocalOfferwall::Reconnect() {
    Answer([this] {
        m_Connected = Reachable();
        m_Connected ? m_Listener.connected() : m_Listener.connectFailed();
    });
}

void LocalOfferwall::RequestContent(const std::string&) {
    Answer([this] {
        if (!Reachable()) return m_Listener.requestFailed(kUnreachable);
        m_ContentReady = true;
        m_Listener.requestSucceeded();
        m_Listener.contentReady();
    });
}

bool LocalOfferwall::IsContentAvailable(const std::string&) const {
    // Days are compared as UTC dates, so the offer returns at midnight UTC, not 24 hours after the
    // last one.
    return LastOfferDay() != Today();
}

void LocalOfferwall::ShowContent(const std::string& placement) {
    // One request allows one showing; without it the call ends here and the listener hears
    // nothing.
    if (!std::exchange(m_ContentReady, false)) return;
    Answer([=, this] {
        SheetContent page{.name = "StandInOffers",
                          .title = "Offers",
                          .icon = "coins",
                          .heading = "That is all for today",
                          .body = "A new offer comes tomorrow.",
                          .onDismiss = m_Listener.contentDismissed};
        if (IsContentAvailable(placement)) {
            page.heading = fmt::format("Earn {} coins", kOfferCoins);
            page.body = "Think of a word of seven letters.\nYour coins arrive shortly after.";
            page.acceptLabel = "DONE";
            page.onAccept = {this, &LocalOfferwall::CompleteOffer};
        }
        Sheet::Open(page);
        m_Listener.contentShown();
    });
}

void LocalOfferwall::CompleteOffer() {
    m_Listener.noticed("placement clicked");
    // Coins and day go in one write, so neither is kept without the other. It precedes
    // contentDismissed, so a balance asked for then includes the pay.
    m_Ledger.Replace({Ledger::Row{std::to_string(Coins() + kOfferCoins), Today()}});
    m_Listener.contentDismissed();
}

void LocalOfferwall::GetBalance(BalanceCallback onAnswer) {
    Answer([=, this] { onAnswer(Reachable() ? Balance{kCurrency, Coins()} : Balance{.error = kUnreachable}); });
}

void LocalOfferwall::Spend(int amount, BalanceCallback onAnswer) {
    Answer([=, this] {
        // The write comes last, so a refused spend leaves the ledger alone. The offer day is
        // carried over, or spending would bring today's offer back.
        const bool spent = Reachable() && !refusesSpends && amount <= Coins() &&
                           m_Ledger.Replace({Ledger::Row{std::to_string(Coins() - amount), LastOfferDay()}});
        // Coins are read after the write: spending 30 of 120 answers 90, and asking for 200
        // answers 120 with the error.
        onAnswer({kCurrency, Coins(), spent ? "" : "The spend was refused"});
    });
}

}  // namespace lumi
