#pragma once
// What billing's registers share: the finance server's broker, codes padded to three digits on
// leaving their field, codes the server gives, and the system rows the screens keep.

#include <QString>

#include "platform/data/DataPacket.h"

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class RegisterScreen; struct RegisterConfig; }

namespace cv::billing {

// The broker given, or the connection module's finance broker.
remote::ConnectionBroker *faturamento(remote::ConnectionBroker *dado);

// The bills' keys as the server's list methods take them: FilialLancamento and Controle.
data::DataPacket ChavesDosConhecimentos();

// "7701" becomes "00007701" at width 8; blank or non-numeric text stays as typed.
QString ComZeros(const QString &texto, int largura);
// "1" becomes "001"; a code with letters stays as typed.
QString CodigoComZeros(const QString &texto);

// Leaving the control of `campo` pads its code to three digits.
void CompletaComZerosAoSair(ui::RegisterScreen *tela, const QString &campo);

// The code of a new row comes from the server when it is stored: the client lets it be empty,
// and the control stays closed.
void CodigoDadoPeloServidor(ui::RegisterScreen *tela, const QString &campo);

// A code table of billing (groups, block codes): grid of code, description and owner, the
// code given by the server, the description typed in upper case, the system rows kept.
struct TabelaDeCodigos {
    const char *objectName, *caption, *dataSet, *provider, *sql, *espera, *pergunta, *campoCodigo, *legendaCodigo;
};
ui::RegisterConfig ConfiguracaoDeCodigos(remote::ConnectionBroker *conexao, const TabelaDeCodigos &tabela);
// What such a screen does once built: the code closed, the focus on the description, the new
// row the user's, the rows read.
void PreparaTabelaDeCodigos(ui::RegisterScreen *tela, const TabelaDeCodigos &tabela);

// Rows of the register's dataset whose Sistema is "SISTEMA" are neither edited nor deleted: the
// message instead of the edit or of the delete question.
void ProtegeItensDeSistema(ui::RegisterConfig &c);

} // namespace cv::billing
