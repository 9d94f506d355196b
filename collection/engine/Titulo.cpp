#include "collection/engine/Titulo.h"

#include "collection/engine/CobCodBar.h"
#include "collection/engine/ParametrosDeImpressao.h"
#include "collection/engine/ProtocoloDeBancos.h"
#include "collection/engine/Rotinas.h"
#include "platform/text/NumberFormat.h"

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

void TbolTitulo::CopiarDe(const TbolTitulo &o)
{
    OcorrenciaOriginal = o.OcorrenciaOriginal;
    DescricaoOcorrenciaOriginal = o.DescricaoOcorrenciaOriginal;
    TipoOcorrencia = o.TipoOcorrencia;
    MotivoRejeicaoComando = o.MotivoRejeicaoComando;
    DescricaoMotivoRejeicaoComando = o.DescricaoMotivoRejeicaoComando;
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

QString TbolTitulo::DigitoNossoNumero() const
{
    return chamaCalcularDigitoNossoNumero(*this);
}

std::unique_ptr<TbolCobCodBar> TbolTitulo::CodigoBarra() const
{
    const QString banco = codigoDoBancoDoTitulo(*this);
    // The banks mark a boleto without due date with factor 0000; the day count of date 0
    // would print a factor from 1984.
    const QString fator = DataVencimento.vazia() ? QStringLiteral("0000")
                                                 : Formatar(FatorVencimento(DataVencimento), 4, false, u'0');
    const ParametrosDeImpressao &p = parametrosDeImpressao();
    Dinheiro valor = ValorDocumento;
    if (p.AcrescentarTaxaBancaria.trimmed() == QLatin1String("SIM"))
        valor = Dinheiro::deDouble(p.TaxaBancaria) + ValorDocumento + ValorMulta;
    const QString centavos = text::formatFloat(u"0000000000", double(valor.centavos()));
    const QString campoLivre = chamaGetCampoLivreCodigoBarra(*this);
    const QString semDigito = banco + u'9' + fator + centavos
                              + (banco.trimmed() == QLatin1String("001") ? QStringLiteral("000000") : QString())
                              + campoLivre;
    QString digito = Mod11(semDigito, 9, false);
    if (digito == u'0')
        digito = QStringLiteral("1");
    auto codigo = std::make_unique<TbolCobCodBar>();
    codigo->Codigo = semDigito.left(4) + digito + semDigito.mid(4);
    return codigo;
}

void TbolTituloList::Adicionar(const TbolTitulo &titulo)
{
    auto copia = std::make_unique<TbolTitulo>();
    copia->CopiarDe(titulo);
    m_titulos.push_back(std::move(copia));
}

void TbolTituloList::Remover(qsizetype indice)
{
    m_titulos.erase(m_titulos.begin() + indice);
}

}  // namespace cv::collection
