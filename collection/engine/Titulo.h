#pragma once
// A collection title (boleto) and the owning list of titles.
#include "collection/engine/CobCodBar.h"
#include "collection/engine/Enumeracoes.h"
#include "collection/engine/Pessoa.h"
#include "collection/engine/Valores.h"

#include <QColor>
#include <QImage>
#include <QStringList>

#include <memory>
#include <vector>

namespace cv::collection {

class TbolTitulo {
public:
    TbolTitulo();
    // Titles are never copied whole: CopiarDe says what a copy carries.
    TbolTitulo(const TbolTitulo &) = delete;
    TbolTitulo &operator=(const TbolTitulo &) = delete;

    TTipoOcorrencia TipoOcorrencia = TTipoOcorrencia::toRemessaRegistrar;
    QString OcorrenciaOriginal;
    QString DescricaoOcorrenciaOriginal;
    QString MotivoRejeicaoComando;
    QString DescricaoMotivoRejeicaoComando;
    QString LocalPagamento;
    TbolCedente Cedente;
    TbolPessoa Sacado;
    QString SeuNumero;
    QString NossoNumero;   // without its check digit
    QString NumeroDocumento;
    QString Carteira;
    TAceiteDocumento AceiteDocumento = TAceiteDocumento::adNao;
    TEspecieDocumento EspecieDocumento = TEspecieDocumento::edRecibo;
    Data DataProcessamento, DataRecebimento, DataDocumento, DataVencimento, DataOcorrencia, DataCredito,
        DataAbatimento, DataDesconto, DataMoraJuros, DataMulta, DataProtesto, DataBaixa;
    Dinheiro ValorDocumento, ValorDespesaCobranca, ValorAbatimento, ValorDesconto, ValorMoraJuros, ValorMulta,
        ValorIOF, ValorOutrasDespesas, ValorOutrosCreditos;
    QStringList Instrucoes;
    TEmissaoBoleto EmissaoBoleto = TEmissaoBoleto::ebClienteEmite;
    TLayoutBoleto LayoutBoleto = TLayoutBoleto::lbPadrao;
    QImage ImagemBoletoPersonalizado;
    QColor ImagemBoletoPersonCorFundo = QColor(255, 255, 255);
    bool DescontoDiario = false;   // ValorDesconto is per day of early payment
    QString InstrucaoCobranca;
    QString SacadorAvalista;
    QString QuantidadeDias;

    // Everything but DataRecebimento, LayoutBoleto, the picture, its colour and DescontoDiario.
    void CopiarDe(const TbolTitulo &outro);
    // Those five back to a new title's values: a reader that hands the list its title whole
    // leaves in it what a copy would have carried, and no more.
    void SoOQueACopiaLeva();

    // The driver's check digit of NossoNumero, as it stands (callers add their separator).
    QString DigitoNossoNumero() const;
    // The 44-digit bar code; raises the engine's messages when the bank has no such driver.
    std::unique_ptr<TbolCobCodBar> CodigoBarra() const;
};

// Owns its titles: Adicionar stores a copy, never the caller's object.
class TbolTituloList {
public:
    TbolTituloList() = default;
    TbolTituloList(const TbolTituloList &) = delete;
    TbolTituloList &operator=(const TbolTituloList &) = delete;

    TbolTitulo &Items(qsizetype indice) { return *m_titulos.at(size_t(indice)); }
    const TbolTitulo &Items(qsizetype indice) const { return *m_titulos.at(size_t(indice)); }
    qsizetype Count() const { return qsizetype(m_titulos.size()); }
    void Adicionar(const TbolTitulo &titulo);
    // A title built for the list alone is taken as it is: the readers of long returns.
    void Adicionar(std::unique_ptr<TbolTitulo> titulo) { m_titulos.push_back(std::move(titulo)); }
    void Remover(qsizetype indice);
    void Limpar() { m_titulos.clear(); }

private:
    std::vector<std::unique_ptr<TbolTitulo>> m_titulos;
};

}  // namespace cv::collection
