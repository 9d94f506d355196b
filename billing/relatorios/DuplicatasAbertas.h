#pragma once
// The open duplicatas report of three screens: the selection each screen's criteria compose and
// the pages, drawn in millimetres by lines of 4 mm. Rows of cancelled invoices are left out
// before drawing; a group cut by a page break goes on under its heading again and closes with one
// sub-total covering all its rows.

#include "platform/data/DataPacket.h"
#include "platform/data/Provider.h"
#include "platform/print/PageModel.h"

#include <QDate>
#include <QString>

namespace cv::billing::relatorios {

enum class TelaDasAbertas { Todas, NoPeriodo, DoCliente };
enum class QuebraDasAbertas { Vencimento, Portador, Cliente };

struct CriteriosDasAbertas {
    TelaDasAbertas tela = TelaDasAbertas::Todas;
    QuebraDasAbertas quebra = QuebraDasAbertas::Vencimento;
    bool usarData = false;
    QDate de, ate;       // Todas: only `ate`
    QString portador;    // empty: all bearers
    QString cnpj;        // DoCliente: as shown, with its punctuation
};

struct Selecao {
    QString sql;
    data::Params params;
};

// "VENCIMENTO", "PORTADOR", "CLIENTE"
QString textoDaQuebra(QuebraDasAbertas q);
QuebraDasAbertas quebraDoTexto(const QString &texto);

Selecao selecaoDasAbertas(const CriteriosDasAbertas &c);

// The rows without those of invoices in "CANCELADA".
data::DataPacket semFaturasCanceladas(const data::DataPacket &linhas);

struct ClienteDoRelatorio {
    QString razaoSocial, tipoDeEndereco, endereco, numero, cidade, uf, contato;
};

print::PageDocument relatorioDasAbertas(const data::DataPacket &linhas, const CriteriosDasAbertas &c,
                                        const ClienteDoRelatorio &cliente = {});

} // namespace cv::billing::relatorios
