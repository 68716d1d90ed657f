#pragma once
// The promotion service's response envelope.

#include <string>

#include "platform/net/json.h"

namespace ads {

class RMD {
 public:
  int rc = -1;  // 0 is success
  std::string msg;
  platform::Json data;

  void setRc(int value) { rc = value; }
  void setMsg(std::string value) { msg = std::move(value); }
  void setData(platform::Json value) { data = std::move(value); }
};

}  // namespace ads
