/*
 * Gathers the steps that calls to the game's server share: a signed form that names the player,
 * the address joined with an endpoint, and a callback that logs the masked reply. Nothing is sent
 * from here, since Post just builds a request that its caller has to start.
 */
#include "data/net/ServerCalls.h"

#include <utility>

#include "data/net/Replies.h"
#include "data/net/ServerAddress.h"
#include "data/net/SocialInfo.h"
#include "data/player/PlayerDataModule.h"
#include "engine/core/Log.h"
#include "frame/define/GameDefine.h"
#include "frame/prefs/PlayerPrefsUtil.h"

namespace lumi::net {

PlayerDataModule& Player() {
    return PlayerDataModule::Instance();
}

ReplyCallback Logged(std::string prefix, ReplyCallback then) {
    // Prefix and callback move into the closure, because the reply arrives after this function has
    // returned.
    return ReplyCallback::Unowned([prefix = std::move(prefix), then = std::move(then)](const std::string& reply) {
        Log("{}{}", prefix, MaskedForLog(reply));
        then(reply);
    });
}

// Without a server the address is the bare endpoint, which WebRequest::Start declines to send.
WebRequest Post(const char* endpoint, HttpForm form, ReplyCallback onSuccess, ReplyCallback onError) {
    return WebRequest(ServerUrl() + endpoint, std::move(form), std::move(onSuccess), std::move(onError));
}

SignedForm PlayerForm() {
    return SignedForm().Add("uid", Player().UID());
}

SignedForm UploadForm(std::string_view command) {
    return PlayerForm().Add("cmd", command);
}

const std::string* FindSocial(const char* key) {
    const auto found = SocialInfo().find(key);
    // Points into the table itself, so it holds until that entry is erased.
    return found == SocialInfo().end() ? nullptr : &found->second;
}

int UsesSocialPicture() {
    return PlayerPrefsUtil::GetInt(GameDefine::UseFbPicture);
}

}  // namespace lumi::net
