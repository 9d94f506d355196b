#pragma once
// The writers of billing's registers on the finance identity: banks, bank accounts with their
// boleto settings, bearers, billing groups, block codes and entry codes. The server gives the
// codes, keeps the system rows and refuses rows still in use.

#include "appserver/db/Providers.h"
#include "platform/data/DataPacket.h"

namespace cv::db { class Connection; }
namespace cv::appserver { class Server; }

namespace cv::billing::server {

// The register screens whose users may write each table (menu Form names).
inline constexpr auto TelaBancos = "Form_CadastroDeBancos";
inline constexpr auto TelaContaBancaria = "Form_CadastroDeContaBancaria";
inline constexpr auto TelaPortador = "Form_CadastroPortador";
inline constexpr auto TelaGrupo = "Form_FaturamentoGrupo";
inline constexpr auto TelaBloqueio = "Form_FaturamentoCodigo";
inline constexpr auto TelaLancamento = "Form_CodigoDeLancamentoEmFaturas";

// The five providers of the registers and the rules their tables carry, on every provider.
void registraCadastrosDeCobranca(db::ProviderRegistry &providers);

// RetiraDaFilaDeFaturamento(packet of FilialLancamento, Controle): the consistency check's
// removal, in the caller's transaction. A bill leaves the billing queue only while an invoice
// still bills it (a "FATURADO" link); one that went back to the queue after its invoice was
// cancelled keeps its row. Returns how many rows were removed.
qint64 retiraDaFilaDeFaturamento(db::Connection &c, const cv::data::DataPacket &chaves);
void registraMetodosDaConsistencia(appserver::Server &server);

// The menu rows of the registers in the financial module of the demo company, and the wallet,
// species and instruction lists of the demo bank that its boleto settings choose from.
void semeiaDemoDosCadastrosDeCobranca(db::Connection &c);

} // namespace cv::billing::server
