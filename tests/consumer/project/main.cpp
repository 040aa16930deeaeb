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
	std::puts("consumer: ok");
	return 0;
}
