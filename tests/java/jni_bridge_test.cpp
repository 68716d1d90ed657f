// The JNI bridge itself, against the JVM: values both ways, objects, fields,
// exceptions and messages from Java threads.

#include <gtest/gtest.h>

#include "jni_fixture.h"
#include "platform/java/message_channel.h"

namespace {

using platform::java::Java;
using platform::java::MessageChannel;
using redline_test::InstallJniBridge;

TEST(JniBridge, CallsFieldsAndObjectsRoundTrip) {
  InstallJniBridge();
  const auto url =
      Java::GetStaticField("rk.rksdk.ads.AdsId", "privacyPolicyUrl", "Ljava/lang/String;");
  ASSERT_TRUE(url.ok) << url.error;
  EXPECT_EQ(url.value.AsString(), "https://standin.example/privacy");

  const auto intent = Java::NewObject("android.content.Intent");
  ASSERT_TRUE(intent.ok) << intent.error;
  ASSERT_TRUE(intent.value.isObject());
  // The object returned by setFlags becomes the target of describe, so a reference has to stay
  // usable from one call to the next. The described text shows that the int arrived intact.
  const auto same = Java::CallInstance(intent.value.AsObject(), "setFlags",
                                       "(I)Landroid/content/Intent;", {0x10000000});
  ASSERT_TRUE(same.ok) << same.error;
  const auto text = Java::CallInstance(same.value.AsObject(), "describe", "()Ljava/lang/String;");
  EXPECT_EQ(text.value.AsString(), "Intent(action=null, flags=0x10000000)");

  const auto has = Java::CallStatic("rk.rksdk.AdsManager", "hasRewardAds", "()Z");
  ASSERT_TRUE(has.ok) << has.error;
  EXPECT_TRUE(has.value.AsBool());
  const auto flag = Java::GetStaticField("android.content.Intent", "FLAG_ACTIVITY_NEW_TASK", "I");
  EXPECT_EQ(flag.value.AsInt(), 0x10000000);
}

TEST(JniBridge, StringsSurviveNonAsciiAndBadUtf8) {
  InstallJniBridge();
  // The four-byte character and the embedded NUL are where JNI's modified UTF-8 differs from
  // standard UTF-8, so a plain hand-over of bytes would spoil them. In the last row 0xFF can never
  // start a character and the final 0xC3 lacks its second byte; each becomes U+FFFD (EF BF BD),
  // hence two replacements. The literal is split after \x9F because the hex escape would otherwise
  // swallow the following "e" as a digit.
  struct Case {
    std::string in, out;
  } cases[] = {
      {"plain", "plain"},
      {"Gr\xC3\xBC\xC3\x9F"
       "e \xE2\x82\xAC \xF0\x9F\x8F\x8D",
       "Gr\xC3\xBC\xC3\x9F"
       "e \xE2\x82\xAC \xF0\x9F\x8F\x8D"},
      {std::string("nul\0inside", 10), std::string("nul\0inside", 10)},
      {"bad \xFF\xC3", "bad \xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    const auto uri = Java::CallStatic("android.net.Uri", "parse",
                                      "(Ljava/lang/String;)Landroid/net/Uri;", {c.in});
    ASSERT_TRUE(uri.ok) << uri.error;
    const auto back = Java::CallInstance(uri.value.AsObject(), "toString", "()Ljava/lang/String;");
    EXPECT_EQ(back.value.AsString(), c.out);
  }
}

TEST(JniBridge, FailuresComeBackAsResultsAndTheVmGoesOn) {
  InstallJniBridge();
  const auto missingClass = Java::CallStatic("rk.rksdk.Nothing", "x", "()V");
  EXPECT_FALSE(missingClass.ok);
  EXPECT_NE(missingClass.error.find("NoClassDefFoundError"), std::string::npos)
      << missingClass.error;
  // payItem exists, but only with a String parameter here: methods are found by name and signature
  // together, so (I)V finds nothing.
  const auto missingMethod = Java::CallStatic("rk.rksdk.IabManager", "payItem", "(I)V", {3});
  EXPECT_FALSE(missingMethod.ok);
  EXPECT_NE(missingMethod.error.find("NoSuchMethodError"), std::string::npos)
      << missingMethod.error;
  // Here the signature is right and the argument is not. Raw JNI would take the int for an object
  // reference, so the bridge has to refuse the mismatch itself.
  const auto wrongArgs =
      Java::CallStatic("rk.rksdk.IabManager", "payItem", "(Ljava/lang/String;)V", {3});
  EXPECT_FALSE(wrongArgs.ok);

  // The error text is the exception's class name and message. A Java exception left pending makes
  // most further JNI calls illegal, which is why an ordinary call follows the failing one.
  redline_test::SetStandIn("purchase", "throw");
  const auto thrown =
      Java::CallStatic("rk.rksdk.IabManager", "payItem", "(Ljava/lang/String;)V", {"x"});
  EXPECT_FALSE(thrown.ok);
  EXPECT_EQ(thrown.error, "java.lang.IllegalStateException: store unavailable");
  // Nothing is left pending: the next call works.
  const auto after = Java::CallStatic("rk.rksdk.AdsManager", "hasRewardAds", "()Z");
  EXPECT_TRUE(after.ok) << after.error;
}

TEST(JniBridge, MessagesFromJavaThreadsQueueUntilDelivered) {
  InstallJniBridge();
  // The channel is shared by the whole process, so leftovers are dropped before counting.
  MessageChannel::Get().Clear();
  redline_test::CallStandIn("redline.standin.StandIns", "sendFromThread",
                            "(Ljava/lang/String;Ljava/lang/String;)V",
                            {"PayItemFromAndroid", "tm.supergift"});
  redline_test::CallStandIn("redline.standin.StandIns", "sendRaw",
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                            {"AndroidRecMsg", "ReceiveFromAndroid", nullptr});
  // No frame runs in this test, so nothing is delivered: one message comes from sendFromThread and
  // one from sendRaw, whose null text still counts as a message.
  EXPECT_EQ(MessageChannel::Get().pendingCount(), 2);
}

}  // namespace
