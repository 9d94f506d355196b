#pragma once
// The campaign's package labels on the page-report engine: the sending branch's address and, per
// store, the destination's, one label per run on Letter paper straight to the printer, as many
// copies as asked. Nothing is written to the database.

#include "platform/data/DataPacket.h"

#include <QObject>
#include <QString>
#include <QWidget>
#include <memory>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace cv::print { class Report; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::sales {

// The label design, printing one label per row of its data: "R" the sender's (branch and
// company), "D" a destination's (store, with its number).
std::unique_ptr<print::Report> desenhoDaEtiqueta(char tipo);

// The label window: the two designs with the rows they print. Never shown.
class TForm_ImpressaoDeEtiquetasVRK : public QObject {
    Q_OBJECT
public:
    explicit TForm_ImpressaoDeEtiquetasVRK(remote::ConnectionBroker *operacional, QObject *parent = nullptr);

    // The branch's company data, and one store of one campaign of the branch: true when found.
    bool LeRemetente(const QString &filial);
    bool LeDestino(const QString &filial, const QString &campanha, const QString &cnpjDestinatario);
    // The design over what was read, `copias` copies; true once the job went out.
    bool ImprimeRemetente(int copias);
    bool ImprimeDestino(int copias);

    data::DataPacket ClientDataSet_Remetente, ClientDataSet_Destino;

private:
    bool imprime(char tipo, const data::DataPacket &dados, int copias);
    remote::ConnectionBroker *m_operacional;
};

// Opens the label window, prints the sender label ("R", branch only) or one store's destination
// label ("D") with `Copias` copies, and closes the window. True when a label went out.
bool ImprimeEtiquetaDeCampanha(remote::ConnectionBroker *operacional, const QString &Filial, const QString &CodigoDaCampanha,
                               const QString &CnpjDestinatario, int Copias, const QString &Tipo);

// Impressão de Etiquetas: the session branch's sender labels on the first page, the destination
// labels of a campaign's stores on the second, from the store under the cursor to the last.
class TForm_ImpressaoEtiquetaVrk : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ImpressaoEtiquetaVrk(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QTabWidget *PageControl = nullptr;
    QLineEdit *Edit_NomeFantasia = nullptr, *Edit_Endereco = nullptr, *Edit_Bairro = nullptr, *Edit_Cidade = nullptr, *Edit_Cep = nullptr;
    QLineEdit *Edit_Quantidade = nullptr;
    QLineEdit *Edit_CodigoDaCampanha = nullptr;
    QPushButton *Button_Consultar = nullptr;
    QTableWidget *DBGrid_Lojas = nullptr;
    QLineEdit *Edit_QtdePorLoja = nullptr, *Edit_TotalEtiquetas = nullptr;
    QToolButton *ToolButton_Imprimir = nullptr;

    void Consultar();
    void QtdePorLojaSaiu();
    // The checks, then the labels of the page shown: the number of label jobs that went out.
    int Imprimir();

private:
    int quantidade(const QLineEdit *campo) const;
    remote::ConnectionBroker *m_operacional;
    data::DataPacket m_lojas;
};

} // namespace cv::sales
