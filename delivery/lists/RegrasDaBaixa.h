#pragma once
// The write-off screen's rules without widgets: filling the invoices' delivery dates, the check
// of a typed date and the texts of its questions.

#include "platform/data/DataPacket.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace cv::delivery {

// An invoice row of the write-off screen, as the filling reads and writes it.
struct NotaParaBaixa {
    QString notaFiscal;
    QDate dataDeEmissao;      // of the bill of lading
    QDate dataDeEntrega;      // invalid: empty
    QDate dataDaOcorrencia;   // invalid: no occurrence through the list
};

// The write-off packet's fields, in the order BaixarRelacaoDeEntrega reads them.
QList<data::FieldDef> camposDoPacoteDaBaixa();

// Asks a Yes/No question; true for Yes.
using PerguntaDaBaixa = std::function<bool(const QString &)>;
// Shows a message.
using AvisoDaBaixa = std::function<void(const QString &)>;

// PreencheDatasDeEntrega: gives `data` to every row with neither a delivery nor an occurrence
// date. A picker's date after `dataDoDia` is refused (false, nothing changed). A row whose bill
// was issued after `data` asks once; Yes leaves that row empty, No ends the walk with false.
bool PreencheDatasDeEntrega(QList<NotaParaBaixa> &notas, QDate data, QDate dataDoPicker, QDate dataDoDia,
                            const PerguntaDaBaixa &pergunta, const AvisoDaBaixa &aviso);

// The refusal of a delivery date typed on a row; empty when the date may stay.
QString recusaDaDataDigitada(QDate digitada, QDate emissao, QDate dataDoDia);

QString perguntaDaEmissaoPosterior(const QString &notaFiscal, QDate emissao, QDate dataDoPicker);
QString perguntaDaBaixa(const QString &numero, double valorDasNotas, QDate dataDoDia);
QString perguntaDoEstorno(const QString &numero);

namespace mensagemDaBaixa {
inline constexpr auto DataMaiorQueHoje = "Você esta Tentando Lançar uma Data Entrega que é Maior que a Data de Hoje";
inline constexpr auto EntregaMenorQueEmissao = "Data Entrega Menor que a Data de Emissão do CTRC/NF";
inline constexpr auto EntregaMaiorQueHoje = "Data Entrega Maior que a Data de Hoje";
inline constexpr auto JaBaixada = "Relação de Entrega já foi Baixada!";
inline constexpr auto NaoBaixada = "Esta Relação de Entrega ainda não foi Baixada!";
inline constexpr auto ApenasUma = "Selecione apenas uma Relação de Entrega para esta Operação";
inline constexpr auto NaoEncontrada = "Relação de Entrega não Encontrada";
inline constexpr auto SoNumero = "Digite somente Numero para pesquisar a RE";
inline constexpr auto ReAgendar = "Deseja Re-Agendar esta Coleta";
} // namespace mensagemDaBaixa

} // namespace cv::delivery
