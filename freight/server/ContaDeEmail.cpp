/*
 * Loads and saves the sender accounts in TipoDeInformacao, keeping each password encrypted and
 * tied to its host, port and user. On saving, a binding text built from those three values is put
 * before the password and both are encrypted together. On loading, the decrypted text must begin
 * with the binding rebuilt from the same row, or the password comes back empty. Passwords stored
 * without a binding also load as empty until vinculaSenhasAntigas has rewritten them. Encryption
 * and decryption derive the same key from one environment setting, so changing that setting makes
 * the encrypted passwords unreadable.
 */
#include "freight/server/ContaDeEmail.h"

#include "appserver/db/Database.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace cv::freight::server {

using cv::data::FieldType;
using cv::data::Param;

namespace {

// Twelve bytes is OpenSSL's default nonce length for GCM, which is why no call sets it; another
// size would need one. Sixteen is the full GCM tag.
constexpr int kNonce = 12, kTag = 16;
const QLatin1String kPrefixo("v1:");

// Hashing gives the 32 bytes AES-256 needs whatever the length of the setting. The environment is
// read on each call.
QByteArray chave()
{
    QByteArray segredo = qgetenv("CARROVELOX_CHAVE_SEGREDOS");
    if (segredo.isEmpty())
        segredo = QByteArrayLiteral("Carrovelox 3.0");   // the setting's default: set it on every real server
    return QCryptographicHash::hash(segredo, QCryptographicHash::Sha256);
}

// Every failure to encrypt or decrypt ends in this one error, so callers cannot tell a wrong key
// from damaged text.
[[noreturn]] void falha() { throw cv::data::RemoteError(QStringLiteral("secret"), QStringLiteral("Senha da conta de e-mail ilegível neste servidor")); }

using Ctx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Param textoContaDeEmail(const char *nome, const QString &v) { return Param{QString::fromLatin1(nome), v, FieldType::String}; }

} // namespace

QString cifraSegredo(const QString &claro)
{
    if (claro.isEmpty())
        return {};
    const QByteArray k = chave(), dado = claro.toUtf8();
    QByteArray nonce(kNonce, '\0'), tag(kTag, '\0'), saida(dado.size() + 16, '\0');
    // GCM must not reuse a nonce under the same key, so each call draws a new one. The same
    // password therefore gives a different stored text each time, and stored texts cannot be
    // compared to see whether a password changed.
    if (RAND_bytes(reinterpret_cast<unsigned char *>(nonce.data()), kNonce) != 1)
        falha();
    Ctx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int n = 0, fim = 0;
    // The order matters: the tag exists only once EncryptFinal has run, so it is fetched last.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, reinterpret_cast<const unsigned char *>(k.constData()),
                                   reinterpret_cast<const unsigned char *>(nonce.constData())) != 1
        || EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(saida.data()), &n,
                             reinterpret_cast<const unsigned char *>(dado.constData()), int(dado.size())) != 1
        || EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(saida.data()) + n, &fim) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTag, tag.data()) != 1)
        falha();
    // GCM adds no padding, so the cipher text is as long as the input and the 16 spare bytes are
    // cut off here.
    saida.truncate(n + fim);
    // decifraSegredo cuts the parts at these same offsets. An 8-byte text gives 12 + 16 + 8 = 36
    // bytes, 48 characters in base64 and 51 with the mark, which matters for the column's width.
    return kPrefixo + QString::fromLatin1((nonce + tag + saida).toBase64());
}

QString decifraSegredo(const QString &cifrado)
{
    if (cifrado.trimmed().isEmpty())
        return {};
    if (!cifrado.startsWith(kPrefixo))
        return cifrado.trimmed();   // stored before passwords were encrypted: kept until the account is saved again
    const QByteArray bruto = QByteArray::fromBase64(cifrado.mid(kPrefixo.size()).trimmed().toLatin1());
    // Anything shorter than 28 bytes cannot hold a nonce and a tag, and the slices below rely on
    // both being complete.
    if (bruto.size() < kNonce + kTag)
        falha();
    const QByteArray k = chave(), nonce = bruto.left(kNonce), tag = bruto.mid(kNonce, kTag), dado = bruto.mid(kNonce + kTag);
    QByteArray saida(dado.size() + 16, '\0');
    Ctx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int n = 0, fim = 0;
    // DecryptFinal compares the tag, so it must be set before that call. Until it returns 1 the
    // bytes in saida are unverified, and on failure they are never returned.
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, reinterpret_cast<const unsigned char *>(k.constData()),
                                   reinterpret_cast<const unsigned char *>(nonce.constData())) != 1
        || EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(saida.data()), &n,
                             reinterpret_cast<const unsigned char *>(dado.constData()), int(dado.size())) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTag, const_cast<char *>(tag.constData())) != 1
        || EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(saida.data()) + n, &fim) != 1)
        falha();
    saida.truncate(n + fim);
    return QString::fromUtf8(saida);
}

namespace {

// This first line tells a bound password from one stored before binding, whichever account it is
// bound to.
const QLatin1String kVinculo("vinculo\n");

// Host "Mail ", port 587 and user "ana" give the lines "vinculo", "mail", "587" and "ana". Host
// case is ignored, user case is not. The final line break keeps "ana" from matching a password
// bound to "anabela". Changing this format makes passwords already bound load as empty.
QString textoDoVinculo(const VinculoDaSenha &v)
{
    return kVinculo + v.servidor.trimmed().toLower() + u'\n' + QString::number(v.porta) + u'\n' + v.usuario.trimmed() + u'\n';
}

} // namespace

QString cifraSenhaVinculada(const QString &senha, const VinculoDaSenha &vinculo)
{
    return senha.isEmpty() ? QString() : cifraSegredo(textoDoVinculo(vinculo) + senha);
}

QString decifraSenhaVinculada(const QString &cifrado, const VinculoDaSenha &vinculo)
{
    const QString claro = decifraSegredo(cifrado);
    const QString esperado = textoDoVinculo(vinculo);
    // Another account gives an empty password, while a wrong key has already thrown above. The
    // password is cut by length, so it may itself contain line breaks.
    return claro.startsWith(esperado) ? claro.mid(esperado.size()) : QString();
}

QString vinculaSenhaAntiga(const QString &cifrado, const VinculoDaSenha &vinculo)
{
    QString claro;
    try {
        claro = decifraSegredo(cifrado);
    } catch (const cv::data::RemoteError &) {
        // An unreadable password is reported as nothing to bind, so one such row does not stop the
        // pass over the others.
        return {};
    }
    // A bound text is left alone even when it belongs to another host; binding it again would hand
    // the old password to the new account.
    return claro.startsWith(kVinculo) ? QString() : cifraSenhaVinculada(claro, vinculo);
}

// Can be repeated: rows already bound come back empty and are not updated a second time.
void vinculaSenhasAntigas(cv::db::Connection &c)
{
    const auto linhas = c.query(QStringLiteral("Select Filial, TipoDeInformacao, ServidorSmtp, Porta, Usuario, Senha from TipoDeInformacao "
                                               "where Coalesce(Senha, '')<>''"));
    for (const auto &r : linhas.rows) {
        const QString vinculada =
            vinculaSenhaAntiga(r.value(5).toString(), VinculoDaSenha{r.value(2).toString(), r.value(3).toInt(), r.value(4).toString()});
        if (!vinculada.isEmpty())
            c.exec(QStringLiteral("Update TipoDeInformacao set Senha=:Senha where Filial=:Filial and TipoDeInformacao=:Tipo"),
                   {textoContaDeEmail("Senha", vinculada), textoContaDeEmail("Filial", r.value(0).toString()),
                    textoContaDeEmail("Tipo", r.value(1).toString())});
    }
}

std::optional<ContaDeEmail> leContaDeEmail(cv::db::Connection &c, const QString &filial, const QString &tipo)
{
    const auto p = c.query(QStringLiteral("Select EmailDeEnvio, Nome, ServidorSmtp, ServidorPop3, Usuario, Senha, Assunto, Porta, "
                                          "ExigeConexaoSegura from TipoDeInformacao where TipoDeInformacao=:P0 and Filial=:P1"),
                           {textoContaDeEmail("P0", tipo), textoContaDeEmail("P1", filial)});
    if (p.rows.isEmpty())
        return std::nullopt;
    const auto &r = p.rows.first();
    ContaDeEmail conta;
    conta.EmailDeEnvio = r.value(0).toString().trimmed();
    conta.Nome = r.value(1).toString().trimmed();
    conta.ServidorSmtp = r.value(2).toString().trimmed();
    conta.ServidorPop3 = r.value(3).toString().trimmed();
    conta.Usuario = r.value(4).toString().trimmed();
    conta.Assunto = r.value(6).toString().trimmed();
    conta.Porta = r.value(7).toInt();
    // Decrypted after host, port and user are read, since they form the expected binding. A
    // password of another key throws, so the whole account fails to load.
    conta.Senha = decifraSenhaVinculada(r.value(5).toString(), VinculoDaSenha{conta.ServidorSmtp, conta.Porta, conta.Usuario});
    conta.ExigeConexaoSegura = r.value(8).toString().trimmed();
    return conta;
}

void gravaContaDeEmail(cv::db::Connection &c, const QString &filial, const QString &tipo, const ContaDeEmail &conta)
{
    // The key parameters are shared by name between the update and the insert, so one list serves
    // both statements.
    const cv::data::Params chaveP{textoContaDeEmail("Filial", filial), textoContaDeEmail("Tipo", tipo)};
    cv::data::Params p = chaveP;
    p << textoContaDeEmail("EmailDeEnvio", conta.EmailDeEnvio) << textoContaDeEmail("Nome", conta.Nome) << textoContaDeEmail("ServidorSmtp", conta.ServidorSmtp)
      << textoContaDeEmail("ServidorPop3", conta.ServidorPop3) << textoContaDeEmail("Usuario", conta.Usuario) << textoContaDeEmail("Senha", cifraSenhaVinculada(conta.Senha, VinculoDaSenha{conta.ServidorSmtp, conta.Porta, conta.Usuario}))
      << textoContaDeEmail("Assunto", conta.Assunto) << Param{QStringLiteral("Porta"), conta.Porta, FieldType::Integer}
      << textoContaDeEmail("ExigeConexaoSegura", conta.ExigeConexaoSegura);
    // the row's other settings (reply-to, confirmation) are not this account's to drop
    if (c.exec(QStringLiteral("Update TipoDeInformacao set EmailDeEnvio=:EmailDeEnvio, Nome=:Nome, ServidorSmtp=:ServidorSmtp, "
                              "ServidorPop3=:ServidorPop3, Usuario=:Usuario, Senha=:Senha, Assunto=:Assunto, Porta=:Porta, "
                              "ExigeConexaoSegura=:ExigeConexaoSegura where Filial=:Filial and TipoDeInformacao=:Tipo"),
               p) > 0)
        return;
    // Reached only when the update matched no row, meaning the branch has no account of this kind
    // yet.
    c.exec(QStringLiteral("Insert into TipoDeInformacao (Filial, TipoDeInformacao, EmailDeEnvio, Nome, ServidorSmtp, ServidorPop3, "
                          "Usuario, Senha, Assunto, Porta, ExigeConexaoSegura) values (:Filial, :Tipo, :EmailDeEnvio, :Nome, "
                          ":ServidorSmtp, :ServidorPop3, :Usuario, :Senha, :Assunto, :Porta, :ExigeConexaoSegura)"),
           p);
}

} // namespace cv::freight::server
