#pragma once
// The write-off of a printed delivery list and its reversal on the application server: the
// list as the write-off screen reads it (DataSetProvider_ConsultaREBaixa, set by
// ConsultaREBaixa), BaixarRelacaoDeEntrega, EstornoDeRE and the pickup occurrences the screen
// posts (DataSetProvider_ColOco).

#include "appserver/db/Providers.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace cv::db { class Connection; }

namespace cv::delivery::server {

inline constexpr auto ProviderConsultaREBaixa = "DataSetProvider_ConsultaREBaixa";
inline constexpr auto ProviderColOco = "DataSetProvider_ColOco";
// The system posting code of the carrier's pay for a written-off list.
inline constexpr auto CodigoDaBaixaNaContaCorrente = "020";

// The screen whose users write lists off, reverse them and post their pickups' occurrences.
QStringList telasDaBaixa();

// A date the write-off screen sent: a date, a date-time or the old clients' day count. The zero
// date (30/12/1899) the screen sends for an empty field is empty, as is a null.
QDate dataDaBaixaInformada(const QVariant &v);

// Who writes off: the session's login and branch, the server's clock.
struct AutorDaBaixa {
    QString login, filial;
    QDateTime agora;
};

// One row of the write-off packet: an invoice of a bill with the delivery date the screen filled.
struct NotaDaBaixa {
    QString filialLancamento, controle, notaFiscal;
    QDate dataDeEntrega;   // invalid: left without a date
};
QList<NotaDaBaixa> notasDoPacote(const data::DataPacket &pacote);

// What BaixarRelacaoDeEntrega sends, the login left out: the session's is recorded.
struct PedidoDeBaixa {
    QString filial, serie, numero;
    QDate data;
    QString placa, tabela, motorista, proprietario, titular;
    QList<NotaDaBaixa> notas;
};

// Writes the list off in the caller's transaction; throws data::RemoteError ("refused", with the
// reason) and leaves the transaction to the caller's rollback.
void baixaRelacaoDeEntrega(db::Connection &c, const AutorDaBaixa &autor, const PedidoDeBaixa &pedido);
// Takes a write-off back in the caller's transaction; throws data::RemoteError ("refused").
void estornaRelacaoDeEntrega(db::Connection &c, const AutorDaBaixa &autor, const QString &filial, const QString &serie,
                             const QString &numero);

// The carrier's pay for a list: the pay table's daily rate, helpers and value per delivery times
// the paid consignees, plus the largest additional value of their sectors.
struct PagamentoDaRE {
    double diaria = 0, ajudantes = 0, valorPorEntrega = 0, maiorAdicional = 0;
    int consignatarios = 0;
    double valor() const { return diaria + ajudantes + valorPorEntrega * consignatarios + maiorAdicional; }
};

db::ProviderDef providerDeConsultaREBaixa();
db::ProviderDef providerDeColOco();
db::TableRule regraDaOcorrenciaDeColeta();

// The menu row; on the demo company's database the re-scheduling code and a printed list of the demo branch with two
// printed bills and an open pickup, for a clerk to write off and reverse.
void semeiaBaixaDeDemonstracao(db::Connection &c);

} // namespace cv::delivery::server
