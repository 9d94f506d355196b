#pragma once
// The imports of clients from older systems: each row is checked here and written by the
// server (ImportarCliente, ImportarClienteAntigo), one client at a time, so a refused client
// never leaves half of its rows behind.

#include "platform/data/DataPacket.h"

#include <QStringList>
#include <functional>

namespace cv::office { class DbfTable; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

struct ResultadoImportacao {
    int lidos = 0;
    int atualizados = 0;
    int cancelados = 0;
    QStringList erros;      // lines of the error page
};

using Progresso = std::function<void(int linha)>;

// The clients of a former system's CLIE.DBF: a wrong key or a client already there is counted
// as cancelled with its line on the error page; the others go to the server.
ResultadoImportacao ImportaClie(const cv::office::DbfTable &tabela, remote::ConnectionBroker *comercial,
                                remote::ConnectionBroker *licenca, const Progresso &progresso = {});

enum class VersaoAntiga { Windows, Dos };
// The clients of the program's former Windows or DOS version, read from the database at `url`
// (a PostgreSQL URL or a SQLite file): "select * from TBCliente" or "Select * from CLIENTES".
// `erro` is set, and no row returned, when the old database cannot be read.
data::DataPacket LeClientesAntigos(const QString &url, VersaoAntiga versao, QString *erro);
// Writes the rows read; a row the server refuses is counted as cancelled and skipped.
ResultadoImportacao ImportaClientesAntigos(const data::DataPacket &linhas, VersaoAntiga versao, remote::ConnectionBroker *comercial,
                                           const Progresso &progresso = {});

// The senders and recipients of the DOS version's bills (BDCONHEC), one row per CNPJ/CPF met, with
// the columns Cnpj, Inscricao, Fantasia, RazaoSocial, Endereco, Bairro, Cidade, Uf, Cep; a party
// without any document is left out. `erro` as above.
data::DataPacket LePartesDosConhecimentosAntigos(const QString &url, QString *erro);
struct ResultadoDasPartes {
    int novos = 0, existentes = 0, invalidos = 0;
};
// Writes them through the server in one transaction (ImportarClientesDosConhecimentos); a
// refusal raises data::RemoteError and writes nothing.
ResultadoDasPartes ImportaPartesDosConhecimentosAntigos(const data::DataPacket &partes, remote::ConnectionBroker *comercial);

} // namespace cv::registers
