/*
 * Answers yes or no to installation-specific questions by comparing the session record with fixed
 * names, and in a few cases with the branch too. The predicates go through one of two helpers, one
 * trimming the stored name and one taking it as it is; filialDestinoPeloSetor compares a CNPJ
 * setting instead. The two CNPJ settings are the only state: they are read once from the
 * environment and can be replaced while the program runs.
 */
#include "invoices/Instalacao.h"

#include "shell/Config.h"

namespace cv::invoices::instalacao {

namespace {

// Only the outer blanks of the stored name are dropped; case and inner blanks still count. A name
// stored as "ABC " matches "ABC" here but not in exatoEm. The listed names are not trimmed, so
// they must be written without outer blanks.
bool aparadoEm(const shell::TConfig &c, std::initializer_list<const char *> nomes)
{
    const QString n = c.NomeFantasia.trimmed();
    for (const char *nome : nomes)
        if (n == QLatin1String(nome))
            return true;
    return false;
}

// Moving a predicate from this helper to aparadoEm changes its answer for an installation whose
// name is stored with outer blanks. The same names can therefore answer differently in two
// predicates, as with dataDeCadastroEditavel and pedidosDeCompra.
bool exatoEm(const shell::TConfig &c, std::initializer_list<const char *> nomes)
{
    for (const char *nome : nomes)
        if (c.NomeFantasia == QLatin1String(nome))
            return true;
    return false;
}

} // namespace

bool painelKzw(const shell::TConfig &c) { return aparadoEm(c, {"KZW TRANSPORTES", "XDR"}); }
bool semDisponibilizarParaEntrega(const shell::TConfig &c) { return aparadoEm(c, {"CABRUNEL"}); }
bool dataDeCadastroEditavel(const shell::TConfig &c) { return aparadoEm(c, {"GESTROVA", "PELVENCO"}); }
bool ordemDeCompraDoPit(const shell::TConfig &c) { return aparadoEm(c, {"VRK TRANSPORTES"}); }
bool botaoDeEtiquetas(const shell::TConfig &c) { return aparadoEm(c, {"ZNQ"}); }
bool percentualDeUmEmUm(const shell::TConfig &c) { return aparadoEm(c, {"CALVENTO"}); }
bool fatorDivisorio(const shell::TConfig &c) { return aparadoEm(c, {"ZANQUESA"}); }
bool naoConfereAPlaca(const shell::TConfig &c) { return aparadoEm(c, {"GORTESCA"}); }

bool serieNf(const shell::TConfig &c) { return exatoEm(c, {"ZEMBA"}); }
bool servicoPrimeiro(const shell::TConfig &c) { return exatoEm(c, {"KELBUTO", "ZHVW", "ZHVSSA"}); }
// Here the branch is compared as stored as well, so "01 " does not match, unlike the branch tests
// of cubagemPelaFilial02 and icmsPeloPagador, which trim it.
bool painelDeUnidade(const shell::TConfig &c) { return exatoEm(c, {"CABRUNEL"}) && c.Filial == QLatin1String("01"); }
bool pedidosDeCompra(const shell::TConfig &c) { return exatoEm(c, {"GESTROVA", "PELVENCO"}); }
bool paletes(const shell::TConfig &c) { return exatoEm(c, {"STEVIRA", "ZANQUESA"}); }

bool semAvisoDeNotaRepetida(const shell::TConfig &c) { return aparadoEm(c, {"ZUNVEK TRANSPORTES"}); }
bool notaNfstNaMesmaCidade(const shell::TConfig &c) { return aparadoEm(c, {"VRK TRANSPORTES"}); }
bool impressaoDeNotaSemManutencao(const shell::TConfig &c) { return aparadoEm(c, {"VRK TRANSPORTES"}); }

bool coletaSempreDoRemetente(const shell::TConfig &c) { return aparadoEm(c, {"KELBUTO", "ZHVW", "ZHVSSA"}); }
bool locaisFixos(const shell::TConfig &c) { return aparadoEm(c, {"TRANSCABRUNEL"}); }
bool calculadoAteDoRedespacho(const shell::TConfig &c) { return aparadoEm(c, {"ZANQUESA", "FELQUIRO"}); }
bool redespachoSoParaOutraFilial(const shell::TConfig &c) { return aparadoEm(c, {"CABRUNEL"}); }
bool cubagemPelaFilial02(const shell::TConfig &c) { return aparadoEm(c, {"CABRUNEL"}) && c.Filial.trimmed() == QLatin1String("14"); }
bool cfopDoEmbarcadorParticular(const shell::TConfig &c) { return aparadoEm(c, {"KW3DAN"}); }

bool impressoAoLancar(const shell::TConfig &c) { return aparadoEm(c, {"GESTROVA", "PELVENCO"}); }
bool naturezaSucata(const shell::TConfig &c) { return aparadoEm(c, {"YOSK"}); }
bool fobAoLancar(const shell::TConfig &c) { return aparadoEm(c, {"GOLBRETANO"}); }
bool cidadeAtendidaObrigatoria(const shell::TConfig &c) { return aparadoEm(c, {"ZNQ"}); }
bool coletaEProdutoObrigatorios(const shell::TConfig &c) { return aparadoEm(c, {"ZANQUESA"}); }
bool impressoPodeMudar(const shell::TConfig &c) { return aparadoEm(c, {"CALVENTO"}); }
bool redespachoPedeCifFob(const shell::TConfig &c) { return aparadoEm(c, {"CABRUNEL"}); }
bool servicoDasNotasProprio(const shell::TConfig &c) { return aparadoEm(c, {"CABRUNEL"}); }
bool serieDaListaEEmbarcador(const shell::TConfig &c) { return aparadoEm(c, {"ZEMBA"}); }
bool icmsPeloPagador(const shell::TConfig &c)
{
    // The names in the first list qualify at every branch. The one in the second test qualifies
    // only at branch "32", so adding it to the first list would drop that limit.
    return aparadoEm(c, {"FELQUIRO", "TRANSCABRUNEL", "CABRUNEL", "GOLBRETANO", "ZANQUESA", "MORVASTEL", "VUNQ", "YLDRA",
                         "MERVANTIQ", "ULMAREGIO", "YIX", "FRONDILEX", "GORTESCA"})
           || (aparadoEm(c, {"CALVENTO"}) && c.Filial.trimmed() == QLatin1String("32"));
}
bool icmsNuncaReduzido(const shell::TConfig &c) { return aparadoEm(c, {"DOVELMARINO"}); }

namespace {

// The static is filled from the environment at the first call and kept for the life of the
// process, so a later change of the variable is not seen. Returning a reference lets the define
// function overwrite the same value that the readers use.
QString &cnpjPeloSetor()
{
    static QString v = qEnvironmentVariable("CARROVELOX_CNPJ_FILIAL_DESTINO_PELO_SETOR");
    return v;
}

QString &cnpjDoEmbarcador()
{
    static QString v = qEnvironmentVariable("CARROVELOX_CNPJ_EMBARCADOR_CFOP_357");
    return v;
}

} // namespace

bool filialDestinoPeloSetor(const shell::TConfig &c)
{
    const QString cnpj = cnpjPeloSetor().trimmed();
    // Without the empty test, an installation with a blank CNPJ would match a blank setting. Both
    // sides are trimmed, but punctuation is not removed, so the two must be written in the same
    // format.
    return !cnpj.isEmpty() && c.CnpjDaInstalacao.trimmed() == cnpj;
}
// Gives the setting as stored, untrimmed, unlike the comparison in filialDestinoPeloSetor.
QString cnpjDaFilialDestinoPeloSetor() { return cnpjPeloSetor(); }
// The environment value is loaded first if nothing has read it yet, then replaced, so the new
// value holds whichever call comes first.
void defineCnpjDaFilialDestinoPeloSetor(const QString &cnpj) { cnpjPeloSetor() = cnpj; }
QString cnpjDoEmbarcadorParticular() { return cnpjDoEmbarcador(); }
void defineCnpjDoEmbarcadorParticular(const QString &cnpj) { cnpjDoEmbarcador() = cnpj; }

} // namespace cv::invoices::instalacao

namespace cv::invoices::instalacao {

bool etiquetasPorConhecimento(const shell::TConfig &c) { return aparadoEm(c, {"ZEMBA"}); }
bool etiquetaLonverde(const shell::TConfig &c) { return aparadoEm(c, {"LONVERDE"}); }
bool etiquetaNobrisca(const shell::TConfig &c) { return aparadoEm(c, {"NOBRISCA"}); }
bool etiquetaFelquiro(const shell::TConfig &c) { return aparadoEm(c, {"FELQUIRO"}); }
bool etiquetaZnq(const shell::TConfig &c) { return aparadoEm(c, {"ZNQ"}); }

bool observacaoDoFreteInformado(const shell::TConfig &c) { return aparadoEm(c, {"VRK TRANSPORTES", "MERVANTIQ"}); }

bool mantemPrimeiraObservacao(const shell::TConfig &c) { return aparadoEm(c, {"KELBUTO", "ZHVW", "ZHVSSA"}); }

bool exclusaoPeloAgrupamento(const shell::TConfig &c) { return aparadoEm(c, {"ZEMBA"}); }

} // namespace cv::invoices::instalacao
