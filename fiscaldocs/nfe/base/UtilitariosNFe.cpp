/*
 * Builds, splits and checks the 44-character access key, computes modulo 11 and modulo 10 check
 * digits, converts enumerations and dates to and from text, and finds values in NF-e XML. A key is
 * made by checking the fields, joining them at fixed widths into 43 characters and adding the
 * digit; decoding cuts at the same positions, and validation rebuilds the key from the pieces to
 * compare the last character. The XPath look-ups go through SelecionaNo and SelecionaNos, which
 * turn a utility error into an empty result. Creating one of the exceptions below EfdNFeException
 * also writes a log line.
 */
#include "fiscaldocs/nfe/base/UtilitariosNFe.h"

#include "fiscaldocs/cte_mdfe/Excecoes.h"
#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>

namespace cv::fiscal::nfe {

namespace {

// Binds the prefix used in the expressions below. In XPath 1.0 a name without prefix does not
// match an element of a default namespace, so "//infNFe" would find nothing in an NF-e.
const QString kNamespacesNFe = QStringLiteral("xmlns:nfe=\"http://www.portalfiscal.inf.br/nfe\"");

int digito(QChar c)
{
    // Restricted to ASCII digits, because subtracting '0' from a digit of another script gives no
    // value from 0 to 9. The error is a std::invalid_argument, which writes no log line.
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
        throw std::invalid_argument(QStringLiteral("'%1' is not a valid integer value").arg(c).toStdString());
    return c.unicode() - '0';
}

bool somenteDigitos(const QString &texto)
{
    // The empty test is needed because all_of is true for an empty range.
    return !texto.isEmpty() && std::all_of(texto.begin(), texto.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

// A 64-bit integer of plain digits: a sign or a blank would land in the key as it is.
bool cnpjInteiro(const QString &cnpj)
{
    // Neither test is enough alone: toLongLong accepts a leading sign, and a text of twenty nines
    // is all digits but does not fit in 64 bits.
    bool ok = false;
    cnpj.toLongLong(&ok, 10);
    return ok && somenteDigitos(cnpj);
}

QString zeros(const QString &texto, int largura) { return TfdCTEUtils::CompletarComZeros(texto, largura); }

void checaCnpj(const QString &cnpj)
{
    if (!cnpjInteiro(cnpj))
        throw EfdNFeCheckTXT::CreateFmt(QStringLiteral("O campo CNPJ: %s deve ser um número Inteiro"), {cnpj});
}

void checaFormatoDaData(const QString &data, bool comBranco)
{
    // Tests the length alone: 10 for "2014-05-20", 25 for "2014-05-20T10:20:30-03:00". The two
    // wordings below differ in the blank after "inválido.", and each key builder uses its own.
    if (data.size() == 25 || data.size() == 10)
        return;
    throw EfdNFeCheckParams::CreateFmt(
        comBranco ? QStringLiteral("%s Data de Emissão no Formato inválido. Utilizar YYYY-MM-DD para NF-e 2.0 ou "
                                   "YYYY-MM-DDTHH:mm:ssTZD para NF-e 3.10")
                  : QStringLiteral("%s Data de Emissão no Formato inválido.Utilizar YYYY-MM-DD para NF-e 2.0 ou "
                                   "YYYY-MM-DDTHH:mm:ssTZD para NF-e 3.10"),
        {data});
}

const QString kDataInvalida = QStringLiteral("Erro na conversão de datas: data inválida");
const QString kAnoInvalido = QStringLiteral("Erro na conversão de datas: ano inválido");
const QString kMesInvalido = QStringLiteral("Erro na conversão de datas: mês inválido");
const QString kDiaInvalido = QStringLiteral("Erro na conversão de datas: dia inválido");

// A step whose failure, of its own check or of a conversion, ends in a fresh exception with
// the step's message: the first has written its line already, so the log keeps both.
template <typename Excecao>
void passoGuardado(const QString &mensagem, const std::function<void()> &passo)
{
    try {
        passo();
    } catch (const std::exception &) {
        throw Excecao(mensagem);
    }
}

int pedacoDaData(const QString &data, int inicio, int tamanho, const QString &mensagem)
{
    // mid() stops at the end of the text, so a date that is too short gives a short piece and the
    // date exception. A piece of full width that is not a number gives std::invalid_argument
    // instead.
    const QString pedaco = data.mid(inicio, tamanho);
    if (pedaco.size() != tamanho)
        throw EfdNFEConvertDateException(mensagem);
    bool ok = false;
    const int valor = pedaco.toInt(&ok, 10);
    if (!ok)
        throw std::invalid_argument(QStringLiteral("'%1' is not a valid integer value").arg(pedaco).toStdString());
    return valor;
}

struct ParDeUF
{
    const char *uf;
    const char *codigo;
};
// The 27 federative units plus "AN". The size is part of the type: fewer rows than 28 would leave
// null pointers that the look-ups below would read.
constexpr std::array<ParDeUF, 28> kCodigosUF{{
    {"AC", "12"}, {"AL", "27"}, {"AP", "16"}, {"AM", "13"}, {"BA", "29"}, {"CE", "23"}, {"DF", "53"},
    {"ES", "32"}, {"GO", "52"}, {"MA", "21"}, {"MT", "51"}, {"MS", "50"}, {"MG", "31"}, {"PA", "15"},
    {"PB", "25"}, {"PR", "41"}, {"PE", "26"}, {"PI", "22"}, {"RJ", "33"}, {"RN", "24"}, {"RS", "43"},
    {"RO", "11"}, {"RR", "14"}, {"SC", "42"}, {"SP", "35"}, {"SE", "28"}, {"TO", "17"}, {"AN", "91"},
}};

// Indexed by the numeric value of TVersaoEsquema, so the names must stay in the order of the
// enumeration.
constexpr std::array<const char *, 25> kEsquemas{
    "pl_005a", "pl_005b", "pl_005c", "pl_005d", "pl_005f", "pl_006e", "pl_006f", "pl_006g", "pl_006i",
    "pl_006j", "pl_006m", "pl_006n", "pl_006p", "pl_006q", "pl_006r", "pl_006s", "pl_006t", "pl_006u",
    "pl_006v", "pl_008a", "pl_008b", "pl_008c", "pl_008d", "pl_008e", "pl_008f"};

// No quote, blank or bracket fits this pattern, so a matching name stays inside the quoted string
// of the XPath expression it is put into.
const QRegularExpression kNomeXml(QStringLiteral(R"(^[A-Za-z_][A-Za-z0-9_.\-]*$)"));

}  // namespace

// ---- key and check digits ------------------------------------------------------------

QString DigitoMod11(const QString &digitos, int pesoMaximo, bool bruto)
{
    if (!bruto)
        return TfdCTEUtils::DigitoVerificador(digitos, pesoMaximo);
    // The raw form returns the remainder itself, from 0 to 10, so the text can have two
    // characters. For "123" with maximum weight 9 the sum is 3*2 + 2*3 + 1*4 = 16, and the result
    // is "5".
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        soma += digito(digitos.at(i)) * peso;
        // Weights grow from right to left and start again at 2 after pesoMaximo.
        peso = peso >= pesoMaximo ? 2 : peso + 1;
    }
    return QString::number(soma % 11);
}

void ChecaTamanhoChave(const QString &chave)
{
    // Counts characters and does not test that they are digits.
    if (chave.size() != 44)
        throw EfdCheckParams::CreateFmt(QStringLiteral("A Chave da NFe %s deve possuir exatamente 44 dígitos."), {chave});
}

TfdDecodeChaveNFe DecodificaChaveNFe(const QString &chave, TVersaoManual versao)
{
    // Comes first so that each cut below finds its full width.
    ChecaTamanhoChave(chave);
    TfdDecodeChaveNFe d;
    d.cUF = chave.mid(0, 2);
    d.AAMM = chave.mid(2, 4);
    d.CNPJ = chave.mid(6, 14);
    d.mod = chave.mid(20, 2);
    d.serie = chave.mid(22, 3);
    d.nNF = chave.mid(25, 9);
    d.cDV = chave.mid(43, 1);
    // The nine characters from position 34 are where the layouts differ. The older ones take all
    // nine as cNF and leave tpEmis empty; the later ones take one for tpEmis and eight for cNF.
    switch (versao) {
    case TVersaoManual::vm202a:
    case TVersaoManual::vm30:
        d.cNF = chave.mid(34, 9);
        return d;
    case TVersaoManual::vm40:
    case TVersaoManual::vm50:
    case TVersaoManual::vm50a:
        d.tpEmis = chave.mid(34, 1);
        d.cNF = chave.mid(35, 8);
        return d;
    }
    // Reached by a version value that no case above lists.
    throw EfdChaveNFeException(QStringLiteral("Versão de Manual não suportada para decodificação."));
}

QString DataDoAnoMes(const QString &aamm)
{
    // "1405" becomes "2014-05-01". The key holds no day, so 01 completes the 10 characters the
    // builders ask for; they take just the year and month from it.
    return cv::text::format(QStringLiteral("%s-%s-%s"),
                            {QStringLiteral("20") + aamm.mid(0, 2), aamm.mid(2, 2), QStringLiteral("01")});
}

bool ValidaDigitoChaveNFe(const QString &chave, TVersaoManual versao)
{
    // A wrong length or a CNPJ with letters ends in an exception, not in false, so callers must be
    // ready for both outcomes.
    const TfdDecodeChaveNFe d = DecodificaChaveNFe(chave, versao);
    const QString data = DataDoAnoMes(d.AAMM);
    const bool antigo = versao == TVersaoManual::vm202a || versao == TVersaoManual::vm30;
    // The rebuild must use the layout the key was cut with; otherwise tpEmis would be lost or the
    // cNF would have the wrong width.
    const QString refeita = antigo ? GeraChaveNFeManual3(data, d.cUF, d.CNPJ, d.mod, d.serie, d.nNF, d.cNF)
                                   : GeraChaveNFe(data, d.cUF, d.CNPJ, d.mod, d.serie, d.nNF, d.tpEmis, d.cNF);
    return refeita.mid(43, 1) == d.cDV;
}

QString GeraChaveNFeManual3(const QString &dataEmissao, const QString &cUF, const QString &cnpj, const QString &mod,
                            const QString &serie, const QString &nNF, const QString &cNF)
{
    checaFormatoDaData(dataEmissao, true);
    // serie is not among the required fields; an empty one goes on to the padding step.
    if (cUF.isEmpty() || cnpj.isEmpty() || mod.isEmpty() || nNF.isEmpty() || cNF.isEmpty())
        throw EfdNFeCheckParams::CreateFmt(
            QStringLiteral("Os Campos: Código da UF Emitente =  %s\rCNPJ do Emitente = %s \rCódigo do Modelo do "
                           "Documento Fiscal = %s \rNúmero da Nota Fiscal = %s\rCódigo (controle do sistema) Nota "
                           "Fiscal = %s\rsão campos obrigatórios para o cálculo do dígito verificador."),
            {cUF, cnpj, mod, nNF, cNF});
    checaCnpj(cnpj);
    // The widths are 2 + 2 + 2 + 14 + 2 + 3 + 9 + 9 = 43, and the digit makes 44. "2014-05-20"
    // contributes "14" and "05". cnpj and mod are joined without padding, so they must arrive with
    // 14 and 2 characters.
    const QString base = zeros(cUF, 2) + dataEmissao.mid(2, 2) + dataEmissao.mid(5, 2) + cnpj + mod + zeros(serie, 3)
                         + zeros(nNF, 9) + zeros(cNF, 9);
    return base + DigitoMod11(base, 9);
}

QString GeraChaveNFe(const QString &dataEmissao, const QString &cUF, const QString &cnpj, const QString &mod,
                     const QString &serie, const QString &nNF, const QString &tpEmis, const QString &cNF)
{
    checaCnpj(cnpj);
    // These limits are the field widths of the key: 8 for cNF, 3 for serie and 1 for tpEmis. They
    // count characters, so the series "0001" is refused although its value is small.
    if (cNF.size() > 8)
        throw EfdCheckParams::CreateFmt(
            QStringLiteral("O Código da nota(cNF) \"%s\", excede o máximo de 8 dígitos (Manual 4.01)"), {cNF});
    if (serie.size() > 3)
        throw EfdCheckParams(QStringLiteral("A série não pode ser maior que 999"));
    if (tpEmis.size() != 1)
        throw EfdCheckParams::CreateFmt(QStringLiteral("O valor do tipo de emissão(tpEmis) \"%s\" é inesperado."),
                                        {tpEmis});
    checaFormatoDaData(dataEmissao, false);
    // An empty cnpj or tpEmis has been refused above with its own message, so in practice this
    // catches cUF, mod, nNF and cNF.
    if (cUF.isEmpty() || cnpj.isEmpty() || mod.isEmpty() || nNF.isEmpty() || tpEmis.isEmpty() || cNF.isEmpty())
        throw EfdNFeCheckParams::CreateFmt(
            QStringLiteral("Os Campos: Código da UF Emitente =  %s\rCNPJ do Emitente = %s \rCódigo do Modelo do "
                           "Documento Fiscal = %s \rNúmero da Nota Fiscal = %s\rTipo de emissão = %s\rCódigo "
                           "(controle do sistema) Nota Fiscal = %s\rsão campos obrigatórios para o cálculo do "
                           "dígito verificador."),
            {cUF, cnpj, mod, nNF, tpEmis, cNF});
    // tpEmis and the eight places of cNF fill the nine that GeraChaveNFeManual3 gives to cNF
    // alone, so the base keeps its 43 characters.
    const QString base = zeros(cUF, 2) + dataEmissao.mid(2, 2) + dataEmissao.mid(5, 2) + cnpj + mod + zeros(serie, 3)
                         + zeros(nNF, 9) + tpEmis + zeros(cNF, 8);
    return base + DigitoMod11(base, 9);
}

QString GeraDadosNFeContingencia(const QString &cUF, const QString &tpEmis, const QString &cnpjCpf,
                                 const QString &dia, const QString &icmsProprio, const QString &icmsSt,
                                 const QString &valorTotal)
{
    checaCnpj(cnpjCpf);
    // tpEmis, the CNPJ and the two ICMS values are joined as given. With widths 1, 14, 1 and 1 the
    // base has 2 + 1 + 14 + 14 + 1 + 1 + 2 = 35 characters, and the digit makes 36.
    const QString base = zeros(cUF, 2) + tpEmis + cnpjCpf + zeros(valorTotal, 14) + icmsProprio + icmsSt
                         + zeros(dia, 2);
    return base + DigitoMod11(base, 9);
}

bool ValidaCodigoMunicipio(const QString &codigo)
{
    // These codes do not follow the digit rule and must be tested before it: for 2201919 the rule
    // gives 1 while the code ends in 9.
    static const QStringList excecoes = {
        QStringLiteral("2201919"), QStringLiteral("2201988"), QStringLiteral("2202251"),
        QStringLiteral("2611533"), QStringLiteral("3117836"), QStringLiteral("3152131"),
        QStringLiteral("4305871"), QStringLiteral("5203939"), QStringLiteral("5203962")};
    if (excecoes.contains(codigo))
        return true;
    if (codigo.size() != 7)
        return false;
    // A letter among the first six characters throws from digito instead of giving false; the
    // seventh is compared as text.
    return DigitoCodigoMunicipio(codigo.left(6)) == codigo.mid(6, 1);
}

QString DigitoCodigoMunicipio(const QString &seisDigitos)
{
    int soma = 0;
    for (qsizetype i = 0; i < seisDigitos.size() && i < 6; ++i) {
        // Weights alternate 1 and 2 from the left, and a product above 9 counts as the sum of its
        // digits. For "355030" that is 3 + 1 + 5 + 0 + 3 + 0 = 12, remainder 2, digit 8.
        const int produto = digito(seisDigitos.at(i)) * (i % 2 == 0 ? 1 : 2);
        soma += produto > 9 ? produto / 10 + produto % 10 : produto;
    }
    const int resto = soma % 10;
    return QString::number(resto == 0 ? 0 : 10 - resto);
}

bool ValidaGTIN(const QString &codigo)
{
    // An absent code counts as valid, so a caller that requires one must test for it.
    if (codigo.isEmpty())
        return true;
    static const QList<qsizetype> tamanhos = {8, 12, 13, 14, 18};
    // A code of zeros would pass the digit rule, since its sum and its last digit are both 0, so
    // it is refused here.
    if (!tamanhos.contains(codigo.size()) || SomenteZeros(codigo))
        return false;
    int soma = 0;
    int peso = 3;
    // Starts beside the check digit with weight 3 and moves left, so one loop serves every length.
    // For "12345670" the sum is 21 + 6 + 15 + 4 + 9 + 2 + 3 = 60, remainder 0, and the expected
    // digit is 0.
    for (qsizetype i = codigo.size() - 2; i >= 0; --i) {
        soma += digito(codigo.at(i)) * peso;
        peso = peso == 3 ? 1 : 3;
    }
    const int resto = soma % 10;
    return (resto == 0 ? 0 : 10 - resto) == digito(codigo.back());
}

bool SomenteZeros(const QString &texto)
{
    // True for an empty text as well; ValidaGTIN has dealt with that case before it calls.
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return c == QLatin1Char('0'); });
}

bool ValorNaTolerancia(double valor, double referencia, double tolerancia)
{
    // Both ends are included: reference 100 with tolerance 0.5 accepts 99.5 and 100.5. A NaN in
    // any argument, or a negative tolerance, gives false.
    return referencia - tolerancia <= valor && valor <= referencia + tolerancia;
}

QStringList ParesCodigoUF()
{
    QStringList pares;
    for (const ParDeUF &par : kCodigosUF)
        pares << QLatin1String(par.uf) + QLatin1Char('=') + QLatin1String(par.codigo);
    return pares;
}

QString CodigoUF(const QString &uf)
{
    for (const ParDeUF &par : kCodigosUF)
        if (uf.compare(QLatin1String(par.uf), Qt::CaseInsensitive) == 0)
            return QLatin1String(par.codigo);
    // An unknown or empty state gives an empty text and no exception, so the caller has to test
    // the result. Case is ignored: "sp" gives "35".
    return {};
}

// ---- enumeration texts ---------------------------------------------------------------

QString VersaoManualToStr(TVersaoManual versao)
{
    switch (versao) {
    case TVersaoManual::vm202a: return QStringLiteral("2.0.2a");
    case TVersaoManual::vm30: return QStringLiteral("3.0");
    case TVersaoManual::vm40: return QStringLiteral("4.0");
    case TVersaoManual::vm50: return QStringLiteral("5.0");
    case TVersaoManual::vm50a: return QStringLiteral("5.0a");
    }
    return {};
}

TVersaoManual StrToVersaoManual(const QString &texto)
{
    // Compares with the texts of VersaoManualToStr, so both directions share one spelling. A new
    // version must be added to this list and to the message below. The comparison is exact: "5.0A"
    // is refused.
    for (TVersaoManual v : {TVersaoManual::vm202a, TVersaoManual::vm30, TVersaoManual::vm40, TVersaoManual::vm50,
                            TVersaoManual::vm50a})
        if (texto == VersaoManualToStr(v))
            return v;
    throw EfdNFeVersaoManualException::CreateFmt(
        QStringLiteral("Versão do Manual informada: %s não é suportada. \rUtilize: 2.0.2a, 3.0, 4.0, 5.0 ou 5.0a"),
        {texto});
}

QString VersaoEsquemaToStr(TVersaoEsquema versao)
{
    // The unsigned cast turns a negative value into a very large one, so the single comparison
    // covers both ends of the table and gives an empty text outside it.
    const auto i = static_cast<std::size_t>(versao);
    return i < kEsquemas.size() ? QLatin1String(kEsquemas.at(i)) : QString();
}

TVersaoManual VersaoManualDoEsquema(TVersaoEsquema versao)
{
    // The comparisons rely on the enumeration running from the oldest schema to the newest.
    // pl_006r, for example, lies between pl_006m and pl_006v and gives vm50.
    const auto entre = [versao](TVersaoEsquema de, TVersaoEsquema ate) { return de <= versao && versao <= ate; };
    if (entre(TVersaoEsquema::pl_005a, TVersaoEsquema::pl_005f))
        return TVersaoManual::vm30;
    if (entre(TVersaoEsquema::pl_006e, TVersaoEsquema::pl_006j))
        return TVersaoManual::vm40;
    if (entre(TVersaoEsquema::pl_006m, TVersaoEsquema::pl_006v))
        return TVersaoManual::vm50;
    if (entre(TVersaoEsquema::pl_008a, TVersaoEsquema::pl_008f))
        return TVersaoManual::vm50a;
    throw EfdNFeVersaoManualException(
        QStringLiteral("A Versão de Esquema não está referenciada a nenhuma versão de Manual de Integração."));
}

TModoOperacao StrToModoOperacao(const QString &texto)
{
    // Case is ignored but blanks are not trimmed, so " NORMAL" is refused. An unknown text throws
    // here, whereas StrToTipoCertificado falls back to a default.
    const QString t = texto.toUpper();
    if (t == QLatin1String("NORMAL"))
        return TModoOperacao::moNormal;
    if (t == QLatin1String("SVCAN"))
        return TModoOperacao::moSVCAN;
    if (t == QLatin1String("SVCRS"))
        return TModoOperacao::moSVCRS;
    if (t == QLatin1String("EPEC"))
        return TModoOperacao::moEPEC;
    throw EfdNFeModoOperacaoException::CreateFmt(
        QStringLiteral("Modo Operação informado: %s não é suportado. \rUtilize: Normal, EPEC, SVCAN ou SVCRS"), {texto});
}

QString ModoOperacaoToStr(TModoOperacao modo)
{
    switch (modo) {
    case TModoOperacao::moSVCAN: return QStringLiteral("SVCAN");
    case TModoOperacao::moSVCRS: return QStringLiteral("SVCRS");
    case TModoOperacao::moEPEC: return QStringLiteral("EPEC");
    case TModoOperacao::moNormal: break;
    }
    // Also the answer for a value outside the enumeration. Each text returned here is one that
    // StrToModoOperacao reads back.
    return QStringLiteral("NORMAL");
}

TCertificadoKind StrToTipoCertificado(const QString &texto)
{
    const QString t = texto.toUpper();
    if (t == QLatin1String("MEMORY"))
        return TCertificadoKind::ckMemory;
    if (t == QLatin1String("LOCALMACHINE"))
        return TCertificadoKind::ckLocalMachine;
    if (t == QLatin1String("ACTIVEDIRECTORY"))
        return TCertificadoKind::ckActiveDiretory;
    if (t == QLatin1String("SMARTCARD"))
        return TCertificadoKind::ckSmartCard;
    // Whatever is not listed above, an empty or misspelt text included, selects the certificate
    // file without an error.
    return TCertificadoKind::ckFile;
}

QString AmbienteToStr(TAmbienteKind ambiente)
{
    // Any value other than akProducao gives "2", so an unexpected one does not count as
    // production.
    return ambiente == TAmbienteKind::akProducao ? QStringLiteral("1") : QStringLiteral("2");
}

// ---- dates and times -----------------------------------------------------------------

int AnoDaData(const QString &data) { return pedacoDaData(data, 0, 4, kAnoInvalido); }
// Positions are those of YYYY-MM-DD; the separators themselves are not examined.
int MesDaData(const QString &data) { return pedacoDaData(data, 5, 2, kMesInvalido); }
int DiaDaData(const QString &data) { return pedacoDaData(data, 8, 2, kDiaInvalido); }

QDate StrToDataNFe(const QString &data)
{
    // The day is read first, so a text that is too short, such as "2014", is reported as an
    // invalid day. Characters after the tenth are ignored.
    const int dia = DiaDaData(data);
    const int mes = MesDaData(data);
    const int ano = AnoDaData(data);
    const QDate d(ano, mes, dia);
    // Catches pieces that are numbers but form no calendar date, such as 2014-02-30.
    if (ano < 1 || ano > 9999 || !d.isValid())
        throw EfdNFEConvertDateException(kDataInvalida);
    return d;
}

namespace {

// Turns "2014-05-20" into "20/05/2014" and drops whatever follows the day. tamanho is the exact
// length required after trimming, and 0 turns that test off; a blank text gives an empty result,
// not an error.
QString dataComTamanho(const QString &data, int tamanho)
{
    const QString t = data.trimmed();
    if (t.isEmpty())
        return {};
    passoGuardado<EfdNFEConvertDateException>(kDataInvalida, [&] {
        if (tamanho > 0 && t.size() != tamanho)
            throw EfdNFEConvertDateException(kDataInvalida);
    });
    const QString ano = t.mid(0, 4);
    passoGuardado<EfdNFEConvertDateException>(kAnoInvalido, [&] {
        if (ano.size() != 4 || !somenteDigitos(ano))
            throw EfdNFEConvertDateException(kAnoInvalido);
    });
    const QString mes = t.mid(5, 2);
    passoGuardado<EfdNFEConvertDateException>(kMesInvalido, [&] {
        if (mes.size() != 2 || !somenteDigitos(mes))
            throw EfdNFEConvertDateException(kMesInvalido);
    });
    QString dia = t.mid(8, 2);
    passoGuardado<EfdNFEConvertDateException>(kDiaInvalido, [&] {
        // A one-digit day, as in "2014-05-7", becomes "07". It can occur just with tamanho 0,
        // because the fixed lengths 10 and 25 leave two characters at this position.
        if (dia.size() == 1 && dia >= QLatin1String("1") && dia <= QLatin1String("9"))
            dia.prepend(QLatin1Char('0'));
        else if (dia.size() != 2)
            throw EfdNFEConvertDateException(kDiaInvalido);
    });
    return cv::text::format(QStringLiteral("%s/%s/%s"), {dia, mes, ano});
}

}  // namespace

QString DataNFeToStr(const QString &data) { return dataComTamanho(data, 10); }

QString DataNFeVersaoToStr(const QString &data, const QString &versaoLayout)
{
    // The version text must match exactly; any other one, "4.00" for example, is converted without
    // a length test.
    if (versaoLayout == QLatin1String("2.00"))
        return dataComTamanho(data, 10);
    if (versaoLayout == QLatin1String("3.10"))
        return dataComTamanho(data, 25);
    return dataComTamanho(data, 0);
}

QString HoraNFeToStr(const QString &dataHora)
{
    const QString t = dataHora.trimmed();
    if (t.isEmpty())
        return {};
    // Cuts and checks one two-digit piece and hands it back through pedaco. The inner lambda
    // captures by reference, which holds because passoGuardado runs it before returning.
    const auto passo = [&t](const QString &mensagem, qsizetype inicio, QString &pedaco) {
        passoGuardado<EfdNFEConvertHoraException>(mensagem, [&] {
            pedaco = t.mid(inicio, 2);
            if (pedaco.size() != 2 || !somenteDigitos(pedaco))
                throw EfdNFEConvertHoraException(mensagem);
        });
    };
    passoGuardado<EfdNFEConvertHoraException>(QStringLiteral("Erro na conversão de horas: hora inválida"), [&] {
        // The full 25 characters are required, so the three cuts below stay inside the text. The
        // message differs from that of the hour piece by the small "h" in "hora", which tells the
        // two failures apart in the log.
        if (t.size() != 25)
            throw EfdNFEConvertHoraException(QStringLiteral("Erro na conversão de horas: hora inválida"));
    });
    QString hora, minuto, segundo;
    passo(QStringLiteral("Erro na conversão de horas: Hora inválida"), 11, hora);
    passo(QStringLiteral("Erro na conversão de horas: minuto inválido"), 14, minuto);
    // Seconds are digits too: "10:20:xx" is no time.
    passo(QStringLiteral("Erro na conversão de horas: segundo inválido"), 17, segundo);
    // "2014-05-20T10:20:30-03:00" gives "10:20:30": the offset is dropped and the time is not
    // converted.
    return cv::text::format(QStringLiteral("%s:%s:%s"), {hora, minuto, segundo});
}

// ---- text look-ups -------------------------------------------------------------------

QString ValorDaTag(const QString &tag, const QString &xml) { return cv::fiscal::ValorDaTag(tag, xml); }

QString ValorDaTagInternaNFe(const QString &tagExterna, const QString &tagInterna, const QString &xml)
{
    return cv::fiscal::ValorDaTagInterna(tagExterna, tagInterna, xml);
}

QString NumeroRecibo(const QString &xml) { return ValorDaTag(QStringLiteral("nRec"), xml); }

bool DigestConfere(const QString &xmlAssinado, const QString &xmlProtocolo)
{
    return Utilitarios().CompareDigests(xmlAssinado, xmlProtocolo);
}

bool PossuiAssinatura(const QString &xml)
{
    // A plain text search for this exact spelling: a prefixed Signature element or single quotes
    // are not found. It tells that a signature is present, not that it is valid.
    return xml.contains(QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"));
}

QString IdDoXml(const QString &xml)
{
    QString id;
    // An attribute without prefix belongs to no namespace, so none is bound. XML that cannot be
    // read ends in this same exception, since SelecionaNo answers false for it.
    if (!SelecionaNo(xml, QStringLiteral("//@Id"), true, {}, id))
        throw EfdNFeException(QStringLiteral("Campo Id não encontrado para nota fiscal"));
    return id;
}

QString TfdNFeXmlUtils::IdDaNFe(const QString &xml, bool completo)
{
    QString id;
    // The result is not tested and id starts empty, so a missing element raises no exception here,
    // unlike in IdDoXml.
    SelecionaNo(xml, QStringLiteral("(/descendant-or-self::nfe:infNFe)[1]/@Id"), true, kNamespacesNFe, id);
    // Skips the three letters "NFe" in front of the key. The 48 exceeds the 44 characters that
    // follow, and mid() stops at the end of the text.
    return completo ? id : id.mid(3, 48);
}

QString TfdNFeXmlUtils::AtributoDaTag(const QString &xml, const QString &tag, const QString &atributo)
{
    const auto falha = [&] {
        return EfdNFeException::CreateFmt(QStringLiteral("Problema ao localizar o atributo : %s  na tag: %s do Xml"),
                                          {atributo, tag});
    };
    // Names only: the tag and the attribute go into the expression.
    if (!kNomeXml.match(tag).hasMatch() || !kNomeXml.match(atributo).hasMatch())
        throw falha();
    QString valor;
    // local-name() finds the tag whatever its namespace or prefix. The parentheses make [1] pick
    // the first match of the whole document; without them it would pick the first under each
    // parent.
    if (!SelecionaNo(xml, QStringLiteral("(//*[local-name()='%1'])[1]/@*[local-name()='%2']").arg(tag, atributo), true, {},
                     valor))
        throw falha();
    return valor;
}

QString TfdNFeXmlUtils::InfNFeDoLote(int indice, const QString &xml, bool comProtocolo) const
{
    static const QString abertura = QStringLiteral("<infNFe");
    qsizetype at = xml.indexOf(abertura);
    // indice counts from 0. The step of 8 passes the seven characters of the mark, so the same one
    // is not found again.
    for (int n = 0; at >= 0 && n < indice; ++n)
        at = xml.indexOf(abertura, at + 8);
    // The test for a negative index is needed because the loop does not run then and at still
    // points to the first note.
    if (indice < 0 || at < 0)
        return {};
    // Up to the protocol's end the piece also takes in the closing tag of the enclosing NFe, whose
    // opening is left out, so it is text to search and not a document to parse.
    const QString fecho = comProtocolo ? QStringLiteral("</protNFe>") : QStringLiteral("</infNFe>");
    const qsizetype fim = xml.indexOf(fecho, at);
    return fim < 0 ? QString() : xml.mid(at, fim + fecho.size() - at);
}

namespace {

QString aPartirDaRaiz(const QString &xpath)
{
    static const QRegularExpression relativo(QStringLiteral(R"(^[A-Za-z_*@.])"));
    return relativo.match(xpath).hasMatch() ? QStringLiteral("/*/") + xpath : xpath;
}

QStringList marcacoes(const QString &xml, const QString &xpath) { return SelecionaNos(xml, xpath, kNamespacesNFe); }

}  // namespace

bool SelecionaNo(const QString &xml, const QString &xpath, bool comoTexto, const QString &namespaces, QString &valor)
{
    try {
        return Utilitarios().SelectNode(xml, aPartirDaRaiz(xpath), namespaces, comoTexto ? -1 : 0, valor);
    } catch (const UtilitariosError &) {
        // Clearing keeps a value from before the call from passing for a result. The caller cannot
        // tell this error from a node that does not exist.
        valor.clear();
        return false;
    }
}

QStringList SelecionaNos(const QString &xml, const QString &xpath, const QString &namespaces)
{
    QStringList lista;
    try {
        Utilitarios().SelectNodes(xml, aPartirDaRaiz(xpath), lista, namespaces, 0);
    } catch (const UtilitariosError &) {
        // Discards nodes gathered before the error, so the list is either complete or empty.
        lista.clear();
    }
    return lista;
}

QString TfdNFeXmlUtils::NFeDoLote(int indice, const QString &xml, bool processada)
{
    // Without processada the piece is the infNFe element, not the NFe around it. indice counts
    // from 0, and one outside the list gives an empty text.
    const QStringList lista = marcacoes(xml, processada ? QStringLiteral("//nfe:nfeProc") : QStringLiteral("//nfe:infNFe"));
    return indice >= 0 && indice < lista.size() ? lista.at(indice) : QString();
}

int TfdNFeXmlUtils::ContaInfNFe(const QString &xml) { return static_cast<int>(xml.count(QStringLiteral("<infNFe"))); }

int TfdNFeXmlUtils::ContaInfNFeXPath(const QString &xml)
{
    // Parses the text and asks for the NF-e namespace, so unreadable XML gives 0 where ContaInfNFe
    // still counts the opening marks.
    return static_cast<int>(marcacoes(xml, QStringLiteral("//nfe:infNFe")).size());
}

// ---- folders -------------------------------------------------------------------------

void IncluiBarra(QString &caminho) { IncluirBarraFinal(caminho); }

bool DiretorioExiste(const QString &caminho) { return TfdCTEUtils::PastaExiste(caminho); }

QString DiretorioDoPrograma()
{
    try {
        // The full qualification is required: the bare name would call this function again. The
        // exception is replaced so that callers meet the NF-e family.
        return cv::fiscal::DiretorioDoPrograma();
    } catch (const cv::fiscal::EfdDirNotFoundException &e) {
        throw EfdNFeDirNotFoundException(e.message());
    }
}

QString NormalizaDiretorio(const QString &caminho)
{
    // An empty path comes back empty and does not reach the utility.
    if (caminho.isEmpty())
        return {};
    try {
        return Utilitarios().NormalizeComponentPath(caminho);
    } catch (const UtilitariosError &) {
        throw EfdNFeDirNotFoundException(QStringLiteral("O caminho %1 está fora da pasta de instalação.").arg(caminho));
    }
}

void RemovePastaVersao(QString &pasta)
{
    // The copy serves the search alone, which ignores case and the kind of slash; the part of
    // pasta that is kept retains its own spelling.
    const QString maiusculas = QString(pasta).replace(QLatin1Char('/'), QLatin1Char('\\')).toUpper();
    for (const char *padrao : {"\\VM30", "\\VM40", "\\VM50"}) {
        const qsizetype at = maiusculas.indexOf(QLatin1String(padrao));
        if (at >= 0) {
            // Cuts from the separator onwards, together with all that follows: "C:\T\vm50a\SP\"
            // becomes "C:\T". The pattern "\VM50" covers vm50a too.
            pasta.truncate(at);
            break;
        }
    }
    // Runs whether or not something was cut, because the cut also removes the separator before the
    // version folder.
    IncluiBarra(pasta);
}

}  // namespace cv::fiscal::nfe
