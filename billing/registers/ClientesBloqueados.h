#pragma once
// The blocked clients with their open balance and a contact: the grid and its printout read one
// statement through DataSetProvider_Geral of the finance server; menu right Form_ClientesBloqueados.

#include <QDate>
#include <QString>
#include <QWidget>

#include "platform/data/DataPacket.h"
#include "platform/print/PageModel.h"

class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billing {

// The clients whose "ClienteBloqueado" is :P0, by name: the balance summed over all their
// duplicatas (0 without any), the first contact the key orders, of any type.
extern const char *const SqlDosClientesBloqueados;

// The pages: heading with the server's date and the page number, rows from line 9 to 60.
print::PageDocument RelatorioClientesBloqueados(const data::DataPacket &clientes, const QDate &dataDoServidor, const QString &razaoSocial);

class TForm_ClientesBloqueados : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ClientesBloqueados(remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);
    data::ClientDataSet *ClientDataSet_ClientesBloqueados;
    QTableView *DBGrid_ClientesBloqueados;
    QPushButton *Button_Imprimir, *Button_Fechar;

    void Imprimir();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    remote::ConnectionBroker *m_faturamento;
};

} // namespace cv::billing
