// A program outside the engine's tree that uses the engine's text functions.
#include <Zelvo.hpp>
#include <cstdio>

int main()
{
	using namespace zlv;
	const String text = TextCodec::FromUTF8("Zelvo \xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0");
	if (text.size() != 9 || TextCodec::ToUTF8(text) != "Zelvo \xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0")
	{
		std::puts("consumer: TextCodec round trip failed");
		return 1;
	}

	const String formatted = Format(U"answer=", ParseInt<int32>(U"42"), U" half=", ParseFloat<double>(U"0.5"));
	if (formatted != U"answer=42 half=0.5")
	{
		std::printf("consumer: Format/Parse gave %s\n", formatted.toUTF8().c_str());
		return 1;
	}

	try
	{
		(void)ParseInt<int32>(U"12x");
		std::puts("consumer: ParseInt accepted trailing garbage");
		return 1;
	}
	catch (const ParseError&)
	{
	}

	std::puts("consumer: ok");
	return 0;
}
