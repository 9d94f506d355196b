#pragma once
// The branches' sender e-mail accounts (TipoDeInformacao: one per branch and kind of document,
// "TABELA DE FRETE", "COTACAO", ...). The password is stored encrypted (AES-256-GCM) with the
// server's key, the setting CARROVELOX_CHAVE_SEGREDOS (any text; its SHA-256 is the key), and
// leaves the server only through the method ContaDeEmailDeEnvio to a logged-in session.

#include <QString>
#include <optional>

namespace cv::db { class Connection; }

namespace cv::freight::server {

struct ContaDeEmail {
    QString EmailDeEnvio, Nome, ServidorSmtp, ServidorPop3, Usuario, Senha, Assunto;
    int Porta = 0;
    QString ExigeConexaoSegura;   // "SIM": TLS
};

// "v1:" + base64 of nonce, tag and cipher text. An empty text stays empty.
QString cifraSegredo(const QString &claro);
// Throws cv::data::RemoteError when the text was not written with this server's key; a text
// without the "v1:" mark is an account stored before encryption and comes back as it is.
QString decifraSegredo(const QString &cifrado);

// What a stored mail password was stored for. The password is kept with it, encrypted; read
// back for another host, port or user it is empty, so a changed account never logs in to the
// new host with the old password.
struct VinculoDaSenha {
    QString servidor;
    int porta = 0;
    QString usuario;
};
QString cifraSenhaVinculada(const QString &senha, const VinculoDaSenha &vinculo);
// Throws like decifraSegredo; a password stored before it was bound comes back empty.
QString decifraSenhaVinculada(const QString &cifrado, const VinculoDaSenha &vinculo);
// A password stored before binding, bound to `vinculo` (the account it is stored with); empty
// when `cifrado` is empty, already bound or of another key (it stays unreadable then).
QString vinculaSenhaAntiga(const QString &cifrado, const VinculoDaSenha &vinculo);
// Binds the accounts' passwords stored before binding to the account they are stored with.
void vinculaSenhasAntigas(cv::db::Connection &c);

// The account of `filial` for `tipo`, password in the clear (empty when the account's host,
// port or user changed since it was stored); nullopt when there is none.
std::optional<ContaDeEmail> leContaDeEmail(cv::db::Connection &c, const QString &filial, const QString &tipo);
// Inserts or replaces the account, storing the password encrypted.
void gravaContaDeEmail(cv::db::Connection &c, const QString &filial, const QString &tipo, const ContaDeEmail &conta);

} // namespace cv::freight::server
