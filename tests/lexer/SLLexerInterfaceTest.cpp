// The stage interface, the text sources and the look-ahead buffer keep the
// signatures that engines and stages of their own are written against.
#include <gtest/gtest.h>

#include <type_traits>

#include "SLLexer.h"
#include "SLLexerBuffer.h"
#include "SLLexerChain.h"
#include "SLLexerImpl.h"
#include "SLLexerInstance.h"
#include "SLTextSource.h"

namespace {

// Exact comparison of two types, with no conversions: a changed return type, parameter or const
// makes it false. It is constexpr so that static_assert can call it.
template <typename A, typename B>
constexpr bool Same() {
  return std::is_same<A, B>::value;
}

// The checks in this test run at compile time, so a mismatch stops the build; SUCCEED just gives
// the test a result at run time.
TEST(SLLexerInterface, StageOperations) {
  // Taking the address without naming a target type works while the name has one overload; a
  // second NextToken would make this line ambiguous.
  static_assert(Same<decltype(&SLLexer::NextToken), SLToken* (SLLexer::*)()>(), "");
  static_assert(Same<decltype(&SLLexer::LexerBehavior), unsigned int (SLLexer::*)()>(), "");
  static_assert(Same<decltype(&SLLexer::SetLexerBehavior), void (SLLexer::*)(unsigned int)>(), "");
  // No length goes with the pointer, so caller and stage must agree on how many units it points
  // to.
  static_assert(Same<decltype(&SLLexer::SetDelim), void (SLLexer::*)(unsigned short const*)>(), "");
  static_assert(Same<decltype(&SLLexer::Delim), unsigned short const* (SLLexer::*)()>(), "");
  static_assert(Same<decltype(&SLLexer::SetErrorHandler), void (SLLexer::*)(SLLexerErrorHandler)>(), "");
  static_assert(Same<SLLexerErrorHandler, std::function<void(long)>>(), "");
  // Create is static, so its address is a plain function pointer and not a pointer to member.
  static_assert(Same<decltype(&SLLexer::Create), SLLexer* (*)(SLTextSource*, SLDictLookup*, SLPronouncer*,
                                                               ObLocale, unsigned int)>(),
                "");
  static_assert(std::has_virtual_destructor<SLLexer>::value, "stages are deleted through the interface");
  static_assert(std::is_abstract<SLLexer>::value && std::is_abstract<SLLexerInstance>::value, "");
  static_assert(std::is_base_of<SLLexerInstance, SLLexerImpl>::value, "");
  static_assert(std::is_base_of<SLLexer, SLLexerChain>::value, "");
  SUCCEED();
}

TEST(SLLexerInterface, TextSources) {
  // The first two pointers are taken by reference, so a source can move the caller's window when
  // it refills; the third comes by value.
  static_assert(Same<decltype(&SLTextSource::Refill),
                     long (SLTextSource::*)(unsigned short*&, unsigned short*&, unsigned short const*)>(),
                "");
  static_assert(std::has_virtual_destructor<SLTextSource>::value, "");
  static_assert(std::is_base_of<SLTextSource, SLObStringTextSource>::value, "");
  static_assert(std::is_base_of<SLTextSource, SLTokenTextSource>::value, "");
  static_assert(Same<decltype(&SLObStringTextSource::CreateMoreText), ObString (SLObStringTextSource::*)()>(), "");
  // is_constructible also accepts explicit constructors, so this line promises no implicit
  // conversion from ObString.
  static_assert(std::is_constructible<SLObStringTextSource, ObString>::value, "");
  static_assert(std::is_constructible<SLTokenTextSource, SLToken*>::value, "");
  SUCCEED();
}

TEST(SLLexerInterface, ScanningStateAndBuffer) {
  static_assert(Same<decltype(&SLLexerInstance::Refill), void (SLLexerInstance::*)(int)>(), "");
  // CreateToken is overloaded, so decltype cannot name it alone; a typed pointer picks the one
  // overload that matches exactly, return type included.
  SLToken* (SLLexerInstance::*fromScan)(unsigned char, unsigned int) = &SLLexerInstance::CreateToken;
  SLToken* (SLLexerInstance::*fromBytes)(unsigned char, unsigned int, char const*) = &SLLexerInstance::CreateToken;
  SLToken* (SLLexerInstance::*fromUnit)(unsigned char, unsigned int, unsigned short) = &SLLexerInstance::CreateToken;
  SLToken* (SLLexerInstance::*fromChars)(unsigned char, unsigned int, char const*, char const*) =
      &SLLexerInstance::CreateToken<char>;
  SLToken* (SLLexerInstance::*fromUnits)(unsigned char, unsigned int, unsigned short const*,
                                         unsigned short const*) = &SLLexerInstance::CreateToken<unsigned short>;
  static_assert(Same<decltype(&SLLexerInstance::CreateCommandToken),
                     SLToken* (SLLexerInstance::*)(unsigned int, unsigned int)>(),
                "");
  static_assert(Same<decltype(SLLexerInstance::sNoDelim), const unsigned short[2]>(), "");
  // These reads happen at run time and cover the contents of the array, which the type check above
  // cannot see.
  EXPECT_EQ(SLLexerInstance::sNoDelim[0], 0);
  EXPECT_EQ(SLLexerInstance::sNoDelim[1], 0);
  EXPECT_TRUE(fromScan && fromBytes && fromUnit && fromChars && fromUnits);

  static_assert(std::is_constructible<SLLexerBuffer, SLLexer*, bool>::value, "");
  static_assert(Same<decltype(&SLLexerBuffer::operator[]), SLToken* (SLLexerBuffer::*)(unsigned long)>(), "");
  static_assert(Same<decltype(&SLLexerBuffer::push_front), void (SLLexerBuffer::*)(SLTokenList const&)>(), "");
  static_assert(Same<decltype(&SLLexerBuffer::insert), void (SLLexerBuffer::*)(unsigned long, SLToken*)>(), "");
  // Naming the fields in decltype needs no object, but it compiles just while both are accessible
  // from here.
  static_assert(Same<decltype(SLLexerBuffer::fSource), SLLexer*>() && Same<decltype(SLLexerBuffer::fOwnsSource), bool>(),
                "");
}

}  // namespace
