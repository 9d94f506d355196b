/*
 * Decides which variant of the delivery-list, occurrence and deposit rules an installation gets,
 * by comparing its trade name with fixed names. The comparisons are exact and case-sensitive, and
 * some trim the name first while others take it as stored. Overloads that receive the session only
 * pass its NomeFantasia to the text version, so both callers share one rule. The predicates keep
 * no state; two further functions return a text from the installation's data or from Host.Ini.
 */
#include "delivery/Instalacao.h"

#include "platform/os/IniFile.h"
#include "shell/Config.h"
#include "shell/DadoDaInstalacao.h"
#include "shell/HostIni.h"

namespace cv::delivery::instalacao {

bool impressaAbertaNaTelaBase(const QString &n) { return n == QLatin1String("FENDRAL"); }
bool impressaAbertaNaTelaBase(const shell::TConfig &c) { return impressaAbertaNaTelaBase(c.NomeFantasia); }
bool impressaAbertaNaTelaDoCliente(const QString &n) { return n == QLatin1String("CABRUNEL"); }
bool impressaAbertaNaTelaDoCliente(const shell::TConfig &c) { return impressaAbertaNaTelaDoCliente(c.NomeFantasia); }
bool impressaAberta(const QString &n) { return impressaAbertaNaTelaBase(n) || impressaAbertaNaTelaDoCliente(n); }
bool excluiConhecimentoDeImpressa(const QString &n) { return n == QLatin1String("ZEMBA"); }
bool excluiConhecimentoDeImpressa(const shell::TConfig &c) { return excluiConhecimentoDeImpressa(c.NomeFantasia); }

bool gradeMostraNotaFiscal(const QString &n) { return n == QLatin1String("KELBUTO") || n == QLatin1String("ZHVW"); }
bool gradeMostraNotaFiscal(const shell::TConfig &c) { return gradeMostraNotaFiscal(c.NomeFantasia); }

bool notaDeOutraFilialNaRelacao(const QString &n) { return n == QLatin1String("KELBUTO") || n == QLatin1String("ZHVW"); }
bool lojaNaRelacao(const QString &n) { return n == QLatin1String("VRK TRANSPORTES"); }
bool emissaoEditavelNaRelacao(const QString &n) { return n == QLatin1String("CABRUNEL") || n == QLatin1String("ZANQUESA"); }

// Trimming matters to the result: "CABRUNEL " with a trailing blank matches here but not in
// emissaoEditavelNaRelacao, which compares the name as stored.
bool enderecoNaRelacaoImpressa(const QString &n) { return n.trimmed() == QLatin1String("CABRUNEL"); }
bool filialNoCabecalhoDaRelacao(const QString &n)
{
    const QString t = n.trimmed();
    return t == QLatin1String("KELBUTO") || t == QLatin1String("ZHVW") || t == QLatin1String("ZHVSSA");
}
bool conferenteNaRelacaoImpressa(const QString &n) { return n == QLatin1String("JLM"); }
bool avisoDePendenciaNaOcorrencia(const QString &n) { return n == QLatin1String("ZEMBA"); }
bool serie002NaOcorrencia(const QString &n) { return n == QLatin1String("FENDRAL"); }
// The branch is compared as text, so "02" and " 02 " match and "2" does not.
bool serieB1NaColetaDaOcorrencia(const QString &n, const QString &filial)
{
    return n.trimmed() == QLatin1String("CABRUNEL") && filial.trimmed() == QLatin1String("02");
}
bool configuraImpressoraDaRelacao(const QString &n) { return n == QLatin1String("FENDRAL"); }
bool campanhasNaRelacaoImpressa(const QString &n) { return n.trimmed() == QLatin1String("VRK TRANSPORTES"); }
bool freteMarcadoNaImpressaoDaRelacao(const QString &n) { return n.trimmed() == QLatin1String("STEVIRA"); }

QString razaoSocialDaFilial02NaRelacao() { return shell::dadoDaInstalacao(shell::chave::RazaoSocialDaFilial02NaRelacao); }

bool ordemDeCadastroNoDeposito(const QString &n) { return n == QLatin1String("ZEMBA"); }
bool cidadeDeEntregaNoDeposito(const QString &n) { return n == QLatin1String("CABRUNEL"); }
bool layoutCabrunelNoDeposito(const QString &n, const QString &filial)
{
    return n.trimmed() == QLatin1String("CABRUNEL") && filial.trimmed() == QLatin1String("01");
}
// Any branch of QUENDORA matches, but only branch "02" of CABRUNEL. Its branch "01" belongs to
// layoutCabrunelNoDeposito, so the two predicates are never both true for the same name and
// branch.
bool pesoCubadoMarcadoNoDeposito(const QString &n, const QString &filial)
{
    return n.trimmed() == QLatin1String("QUENDORA") || (n.trimmed() == QLatin1String("CABRUNEL") && filial.trimmed() == QLatin1String("02"));
}
bool depositoDaZNQ(const QString &n) { return n.trimmed() == QLatin1String("ZNQ"); }
// The delivery-list summaries and occurrence reports.
bool freteCarreteiroNoResumoDeRelacoes(const QString &n) { return n.trimmed() == QLatin1String("ZANQUESA"); }

// Nothing is kept between calls. The result is trimmed, so a value of blanks counts as unset; a
// caller has to test for empty before comparing, or a client without a CNPJ would match.
QString clienteComFretePelaNota(const QString &caminhoDoIni)
{
    const os::IniFile ini(caminhoDoIni.isEmpty() ? shell::caminhoDoHostIni() : caminhoDoIni);
    return ini.readString(QStringLiteral("Ocorrencias"), QStringLiteral("ClienteComFretePelaNota")).trimmed();
}

} // namespace cv::delivery::instalacao
