#pragma once
// The installation's data on the workstation: the values the installation keeps in the server's
// table DadoDaInstalacao (its register TForm_DadosDaInstalacao, MASTER and ADMINISTRADOR only),
// read once per session through the access broker, so every workstation prints the same. Host.Ini
// keeps only what belongs to one workstation.

#include <QHash>
#include <QString>

namespace cv::data { class ProviderConnection; }

namespace cv::shell {

// The keys, named after the section and key of the file each value was kept in before.
namespace chave {
// The legal name delivery-list layout "0007" prints for branch "02" of the campaign installation.
inline constexpr auto RazaoSocialDaFilial02NaRelacao = "RelacaoDeEntrega.RazaoSocialDaFilial02";
// The legal name the RPA receipt "0002" prints for branch "02".
inline constexpr auto RazaoSocialDaFilial02NoRecibo = "RPA.RazaoSocialDaFilial02";
// The shipper group's CNPJ roots ("99.999.999" separated by ";") the freight divergence looks
// bills up for, and those "Totalizar Fatura" keeps.
inline constexpr auto RaizesDoCnpjDoGrupo = "DivergenciaDeFrete.RaizesDoCnpj";
inline constexpr auto RaizesDaFaturaDoGrupo = "DivergenciaDeFrete.RaizesDaFatura";
// The company the carriers' current-account statement names at branch "02".
inline constexpr auto RazaoSocialDaFilial02NoExtrato = "ContaCorrente.RazaoSocialFilial02";
} // namespace chave

// Every key with its value (trimmed), read now through `acesso`'s generic provider.
QHash<QString, QString> leDadosDaInstalacao(data::ProviderConnection &acesso);

// The value of `chave` for this session: the table is read on the first call through the access
// broker of dmConexao and kept until the next session (or esqueceDadosDaInstalacao). Empty when
// the key has no value; when the server cannot be read, empty and read again next time.
QString dadoDaInstalacao(const char *chave);
// Read again on the next call: a new session, or the register stored a change.
void esqueceDadosDaInstalacao();

} // namespace cv::shell
