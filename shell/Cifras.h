#pragma once
// The system's string scramblers. They keep stored data and the login exchange readable by
// what already relies on them; they are not protection. Plain functions, safe to call from
// the application server (no widgets).
#include <QString>
#include <cstdint>

namespace cv::shell {

// The key every caller passes to Embaralha. A setting: the program's start-up (Host.Ini) and
// the server's configuration may replace it; the default keeps existing data readable.
QString ChaveDoSistema();
void DefineChaveDoSistema(const QString &chave);   // empty puts the default back

// Modo "E" scrambles into upper-case hexadecimal with a random seed (a different text each
// call); "D" unscrambles; any other Modo gives "". Characters are read and written as
// Windows-1252 codes. "D" of a text with no pair after the seed, or a pair that is not
// hexadecimal, throws ErroDeConversao.
QString Embaralha(const QString &Modo, const QString &Texto, const QString &Chave);

// One byte-for-byte pass with a 16-bit running key advanced by the input character.
QString Embaralha16(const QString &Texto, std::uint16_t Chave, int Multiplicador, int Somador);

// The login exchange: login and password each blank-filled to 15 and joined, scrambled
// with the system key; and the server's way back (false when the text does not unscramble).
QString CredencialEmbaralhada(const QString &login, const QString &senha);
bool DesembaralhaCredencial(const QString &credencial, QString &login, QString &senha);

}  // namespace cv::shell
