#pragma once

#include <string>
#include <string_view>

#include "data/net/SignedForm.h"
#include "data/net/WebRequest.h"

namespace lumi {

class PlayerDataModule;

/// The pieces every call of `NetModule` to the game's server is made of.
namespace net {

using ReplyCallback = WebRequest::ReplyCallback;

PlayerDataModule& Player();

/// Logs a reply after the prefix, and then hands it on.
ReplyCallback Logged(std::string prefix, ReplyCallback then = {});

WebRequest Post(const char* endpoint, HttpForm form, ReplyCallback onSuccess, ReplyCallback onError);

/// A form that names the player.
SignedForm PlayerForm();

/// A player's form for the upload endpoint, with its command.
SignedForm UploadForm(std::string_view command);

/// What social login knows under the key, or null.
const std::string* FindSocial(const char* key);

/// Whether the player shows the picture of their social account.
int UsesSocialPicture();

}  // namespace net
}  // namespace lumi
