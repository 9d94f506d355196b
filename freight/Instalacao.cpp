/*
 * Answers which installation-specific freight rules apply by comparing the trimmed NomeFantasia of
 * the session record with fixed firm names. Two predicates also require a certain branch, and the
 * insurance rule also depends on a payer table kept here for the whole process, which has to be
 * set before that rule can apply.
 */
#include "freight/Instalacao.h"

#include "shell/Config.h"

namespace cv::freight::instalacao {

namespace {
// Shared by all callers and stored as given; seguroSobreFreteMinimo trims it when comparing.
QString g_tabelaComSeguroSobreFreteMinimo;

// Whole-name, case-sensitive equality. It keeps apart two firms of this list of which one's name
// ends with the other's; a "contains" test would merge them.
bool eh(const shell::TConfig &c, const char *firma) { return nome(c) == QLatin1String(firma); }
} // namespace

QString nome(const shell::TConfig &c) { return c.NomeFantasia.trimmed(); }

bool perguntaSeFoiColetada(const shell::TConfig &c) { return eh(c, "CABRUNEL"); }
bool fobDirigidoPeloRemetentePrimeiro(const shell::TConfig &c) { return eh(c, "CABRUNEL"); }
bool mostraTodasAsRotasQuandoPedido(const shell::TConfig &c) { return eh(c, "CABRUNEL"); }
// Negated: a firm name not listed here, even an empty one, gets true.
bool buscaRemetenteDirigidoSemTabela(const shell::TConfig &c) { return !eh(c, "CABRUNEL"); }
bool unidadeUniNaTarifa(const shell::TConfig &c) { return eh(c, "CABRUNEL") && c.Filial.trimmed() == QLatin1String("01"); }
bool rotaPorCodigoDoProduto(const shell::TConfig &c) { return eh(c, "ZANQUESA"); }
bool divideFretePeloFatorDivisorio(const shell::TConfig &c) { return eh(c, "ZANQUESA"); }
bool semObservacaoDoSimples(const shell::TConfig &c) { return eh(c, "TRANSCABRUNEL") || eh(c, "ZANQUESA"); }
bool simplesSobrePesoEValor(const shell::TConfig &c) { return eh(c, "ZNQ"); }
// Prefix test, so the firm's name followed by a branch or city suffix still matches.
bool pedagioPorCemQuilos(const shell::TConfig &c) { return nome(c).startsWith(QLatin1String("PORVENDIL")); }
bool isentoDeIcmsNoFreteInformado(const shell::TConfig &c) { return !nome(c).startsWith(QLatin1String("YRU LOGISTICA")); }
bool freteTotalSemIcmsDaFilial(const shell::TConfig &c)
{
    return eh(c, "CALVENTO") && c.Filial.trimmed() == QLatin1String("33");
}
bool observacaoDeMinutaSubcontratada(const shell::TConfig &c) { return eh(c, "LONVERDE"); }
bool seguroSobreFreteMinimo(const shell::TConfig &c, const QString &tabela)
{
    // The isEmpty test below matters: without it a blank `tabela` would equal an unset target and
    // the rule would apply.
    const QString alvo = g_tabelaComSeguroSobreFreteMinimo.trimmed();
    return eh(c, "FELQUIRO") && !alvo.isEmpty() && tabela.trimmed() == alvo;
}

QString tabelaComSeguroSobreFreteMinimo() { return g_tabelaComSeguroSobreFreteMinimo; }
void setTabelaComSeguroSobreFreteMinimo(const QString &cnpj) { g_tabelaComSeguroSobreFreteMinimo = cnpj; }

} // namespace cv::freight::instalacao
