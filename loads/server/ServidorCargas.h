#pragma once
// The loads on the server: DataSetProvider_Carga with its items (the one way clients write Carga
// and CargaItem), the delivery list and the manifest made from a load, the chain's orders'
// reprogramming, the shipment notice by e-mail and the invoices of a typed bill.

#include "appserver/db/Providers.h"
#include "delivery/server/ServidorRelacaoDeEntrega.h"
#include "loads/assembly/RegrasDaCarga.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace cv::db { class Connection; }

namespace cv::loads::server {

inline constexpr auto ProviderCarga = "DataSetProvider_Carga";
inline constexpr auto DetalheItens = "SQLDataSet_CargaItem";
using loads::CargaAguardando;
using loads::CargaExportada;
using loads::CargaGerada;
using loads::CargaNova;
using loads::TipoZervo;
using loads::situacaoParaORE;
inline constexpr auto ContaDoAvisoDeEmbarque = "AVISO DE EMBARQUE";

// The load screens, whose users write loads and call the methods.
QStringList telasDaCarga();

db::ProviderDef providerDaCarga();
db::TableRule regraDaCarga();

// CriarRE: the delivery list of the session branch's load, in the caller's transaction. Refuses
// (cv::data::RemoteError "denied") with the message the screens show; nothing is left written
// when the caller rolls back.
delivery::server::RelacaoCriada criaRelacaoDaCarga(db::Connection &c, const db::ProviderWriter &w, const QString &filial,
                                                   const QString &numeroDaCarga);

// CriarManifestoPelaCarga: "[" + branch + " " + series + " " + manifest + "] " + trip.
QString criaManifestoDaCarga(db::Connection &c, const db::ProviderWriter &w, const QString &filial, const QString &numeroDaCarga,
                             const QString &serie, const QString &filialDestino);

// Reprograma_Pedidos: the order's situation; an open order gets its automatic reprogramming
// recorded for `data`.
QString reprogramaPedido(db::Connection &c, const db::ProviderWriter &w, const QDateTime &data, const QString &filial,
                         const QString &controle, const QString &tipo, const QString &motivo);

// CargaGerarArquivoRetorno: the rows (PlacaDoVeiculo, NumeroDaCarga, Numero) of the shipper's
// orders on the listed loads of the session's branch, by load and order. A list that is not
// quoted numbers is refused before any statement runs.
data::DataPacket pedidosDoArquivoRetorno(db::Connection &c, const db::ProviderWriter &w, const QString &filial,
                                         const QString &cargas, const QString &cnpjRemetente);

// MarcaCargasExportadas: every listed load of the session's branch "CARGA EXPORTADA", in the
// caller's transaction; the number of loads marked.
int marcaCargasExportadas(db::Connection &c, const db::ProviderWriter &w, const QString &filial, const QString &cargas);

} // namespace cv::loads::server
