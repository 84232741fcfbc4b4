#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DateTime.h"

/// Typed values over the preferences, each with one fixed text form. What is missing, does not parse or is of another
/// kind reads as the default. StoredObject.h adds whole objects.
namespace lumi::PlayerPrefsUtil {

bool Exists(std::string_view key);
void DeleteKey(std::string_view key);
void Clear();

std::string GetString(std::string_view key, std::string_view otherwise = {});
void SetString(std::string_view key, std::string_view value);
int GetInt(std::string_view key, int otherwise = 0);
void SetInt(std::string_view key, int value);
float GetFloat(std::string_view key, float otherwise = 0);
void SetFloat(std::string_view key, float value);

/// "1" or "0"; any other text is false.
bool GetBool(std::string_view key, bool otherwise = false);
void SetBool(std::string_view key, bool value);

/// A sum of money as its decimal text.
double GetDecimal(std::string_view key, double otherwise = 0);
void SetDecimal(std::string_view key, double value);

/// To the second.
DateTime GetDateTime(std::string_view key, DateTime otherwise = DateTime::UnixEpoch());
void SetDateTime(std::string_view key, DateTime value);
/// Stores the current UTC time.
void SetDateTime(std::string_view key);

/// One item a line.
std::vector<std::string> GetStringList(std::string_view key);
void SetStringList(std::string_view key, const std::vector<std::string>& list);

/// "3|0|12".
std::vector<int> GetIntList(std::string_view key);
void SetIntList(std::string_view key, const std::vector<int>& list);

}  // namespace lumi::PlayerPrefsUtil
