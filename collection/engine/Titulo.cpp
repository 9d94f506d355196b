/*
 * Copies titles field by field, keeps them in an owning list, and assembles a title's bar code.
 * For the bar code the title supplies bank, due date and value, the process-wide printing
 * parameters may add charges, and the bank's driver supplies the free field. The check digit comes
 * last because it is weighed over all the other digits. Settings changed through
 * parametrosDeImpressao therefore affect the next bar code computed, even for an existing title.
 */
#include "collection/engine/Titulo.h"

#include "collection/engine/CobCodBar.h"
#include "collection/engine/ParametrosDeImpressao.h"
#include "collection/engine/ProtocoloDeBancos.h"
#include "collection/engine/Rotinas.h"
#include "platform/text/NumberFormat.h"

#include <QVarLengthArray>

namespace cv::collection {

ParametrosDeImpressao &parametrosDeImpressao()
{
    static ParametrosDeImpressao p;
    return p;
}

TbolTitulo::TbolTitulo()
    : LocalPagamento(QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"))
{
}

// Written out by hand: a field added to the class is lost in Adicionar's copies until it is added
// here. One left out on purpose belongs in SoOQueACopiaLeva.
void TbolTitulo::CopiarDe(const TbolTitulo &o)
{
    OcorrenciaOriginal = o.OcorrenciaOriginal;
    DescricaoOcorrenciaOriginal = o.DescricaoOcorrenciaOriginal;
    TipoOcorrencia = o.TipoOcorrencia;
    MotivoRejeicaoComando = o.MotivoRejeicaoComando;
    DescricaoMotivoRejeicaoComando = o.DescricaoMotivoRejeicaoComando;
    // CopiarDe rather than assignment, which would also overwrite this object's Telefone and
    // UsoBanco.
    Cedente.CopiarDe(o.Cedente);
    Sacado.CopiarDe(o.Sacado);
    LocalPagamento = o.LocalPagamento;
    SeuNumero = o.SeuNumero;
    NossoNumero = o.NossoNumero;
    NumeroDocumento = o.NumeroDocumento;
    Carteira = o.Carteira;
    AceiteDocumento = o.AceiteDocumento;
    EspecieDocumento = o.EspecieDocumento;
    DataProcessamento = o.DataProcessamento;
    DataDocumento = o.DataDocumento;
    DataVencimento = o.DataVencimento;
    DataOcorrencia = o.DataOcorrencia;
    DataCredito = o.DataCredito;
    DataAbatimento = o.DataAbatimento;
    DataDesconto = o.DataDesconto;
    DataMoraJuros = o.DataMoraJuros;
    DataMulta = o.DataMulta;
    DataProtesto = o.DataProtesto;
    DataBaixa = o.DataBaixa;
    ValorDocumento = o.ValorDocumento;
    ValorDespesaCobranca = o.ValorDespesaCobranca;
    ValorAbatimento = o.ValorAbatimento;
    ValorDesconto = o.ValorDesconto;
    ValorMoraJuros = o.ValorMoraJuros;
    ValorMulta = o.ValorMulta;
    ValorIOF = o.ValorIOF;
    ValorOutrasDespesas = o.ValorOutrasDespesas;
    ValorOutrosCreditos = o.ValorOutrosCreditos;
    Instrucoes = o.Instrucoes;
    EmissaoBoleto = o.EmissaoBoleto;
    InstrucaoCobranca = o.InstrucaoCobranca;
    SacadorAvalista = o.SacadorAvalista;
    QuantidadeDias = o.QuantidadeDias;
}

// Repeats the defaults given in the class; the two must change together.
void TbolTitulo::SoOQueACopiaLeva()
{
    DataRecebimento = Data();
    LayoutBoleto = TLayoutBoleto::lbPadrao;
    ImagemBoletoPersonalizado = QImage();
    ImagemBoletoPersonCorFundo = QColor(255, 255, 255);
    DescontoDiario = false;
}

QString TbolTitulo::DigitoNossoNumero() const
{
    return chamaCalcularDigitoNossoNumero(*this);
}

namespace {

// `v` as `n` digits into `o`; false when it does not fit them (negative or too large).
bool emDigitos(char16_t *o, qint64 v, int n)
{
    if (v < 0)
        return false;
    // Fills from the right; anything left of v means it did not fit. 12345 in 4 places writes
    // "2345", leaves 1 and returns false, so the caller must then discard the buffer.
    for (int i = n - 1; i >= 0; --i, v /= 10)
        o[i] = char16_t(u'0' + v % 10);
    return v == 0;
}

}  // namespace

std::unique_ptr<TbolCobCodBar> TbolTitulo::CodigoBarra() const
{
    // Laid straight into the 44 places: every boleto printed or listed passes here.
    const QString banco = codigoDoBancoDoTitulo(*this);
    // The banks mark a boleto without due date with factor 0000; the day count of date 0
    // would print a factor from 1984.
    char16_t fatorEmDigitos[4] = {u'0', u'0', u'0', u'0'};
    // Declared out here because fator is only a view: the text must live until it has been laid
    // into the bar code.
    QString fatorEmTexto;
    QStringView fator(fatorEmDigitos, 4);
    // Without a due date the four zeros stand. A date 5 days before the base fails emDigitos,
    // becomes "00-5" and is refused by the digit check further down.
    if (!DataVencimento.vazia() && !emDigitos(fatorEmDigitos, fatorDeVencimento(DataVencimento), 4))
        fator = fatorEmTexto = Formatar(FatorVencimento(DataVencimento), 4, false, u'0');
    const ParametrosDeImpressao &p = parametrosDeImpressao();
    Dinheiro valor = ValorDocumento;
    // Only "SIM" in capitals, blanks around it aside, turns this on. The fine is added along with
    // the fee; otherwise neither enters the value.
    if (QStringView(p.AcrescentarTaxaBancaria).trimmed() == QLatin1String("SIM"))
        valor = Dinheiro::deDouble(p.TaxaBancaria) + ValorDocumento + ValorMulta;
    char16_t centavosEmDigitos[10];
    QString centavosEmTexto;
    QStringView centavos(centavosEmDigitos, 10);
    // A value of 123.45 is 12345 cents and gives "0000012345". Negative values and those above
    // 9999999999 cents take the text route.
    if (!emDigitos(centavosEmDigitos, valor.centavos(), 10))
        centavos = centavosEmTexto = text::formatFloat(u"0000000000", double(valor.centavos()));
    const QString campoLivre = chamaGetCampoLivreCodigoBarra(*this);
    // Bank, currency, check digit, factor and value take 19 places, leaving 25 of the 44. For
    // "001" these zeros use six, so its driver's part has 19 to fill.
    const QStringView zerosDo001 = banco == QLatin1String("001") ? QStringView(u"000000") : QStringView();

    // bank and currency, the place of the check digit, then the rest, laid in one buffer
    QVarLengthArray<QChar, 48> c;
    const auto junta = [&c](QStringView parte) { c.append(parte.data(), parte.size()); };
    junta(banco);
    c.append(QChar(u'9'));
    // Holds index 4 until the check digit is known; the check and both weighing loops pass over
    // it.
    c.append(QChar(u'0'));
    junta(fator);
    junta(centavos);
    junta(zerosDo001);
    junta(campoLivre);
    // The weighing below subtracts "0" from each character without looking, so non-digits must be
    // stopped here. Mod11 is called for its exception alone.
    for (qsizetype i = 0; i < c.size(); ++i)
        if (i != 4 && (c[i] < u'0' || c[i] > u'9'))
            Mod11(QString(c.constData(), c.size()).remove(4, 1), 9, false);   // raises, naming the text as it always did
    // Mod 11, weights 2 to 9 from the right, the check digit's place left out
    int soma = 0, peso = 2;
    const auto pesa = [&](qsizetype i) {
        soma += (c[i].unicode() - u'0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    };
    for (qsizetype i = c.size() - 1; i > 4; --i)
        pesa(i);
    // peso carries on from the first loop, as if the 43 digits stood side by side.
    for (qsizetype i = 3; i >= 0; --i)
        pesa(i);
    // Remainders 0 to 10 give 11 down to 1; a remainder of 8 gives digit 3.
    const int d = 11 - soma % 11;
    // 0, 10 and 11 are 1: a bar code's check digit is never 0
    c[4] = QChar(char16_t(u'0' + (d == 0 || d > 9 ? 1 : d)));
    auto codigo = std::make_unique<TbolCobCodBar>();
    codigo->Codigo = QString(c.constData(), c.size());
    return codigo;
}

// The copy is complete before it joins the list, so a failure while copying leaves the list as it
// was. Fields that CopiarDe skips have a new title's values.
void TbolTituloList::Adicionar(const TbolTitulo &titulo)
{
    auto copia = std::make_unique<TbolTitulo>();
    copia->CopiarDe(titulo);
    m_titulos.push_back(std::move(copia));
}

// indice must lie from 0 to Count() - 1. Later titles move down one place, so a loop that removes
// while counting up has to stay on the same index.
void TbolTituloList::Remover(qsizetype indice)
{
    m_titulos.erase(m_titulos.begin() + indice);
}

}  // namespace cv::collection
