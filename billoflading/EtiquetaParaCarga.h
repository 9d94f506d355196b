#pragma once
// TForm_EtiquetaParaCarga, "Impressão de Etiqueta para Carga": small dot-matrix labels, one job
// per volume of each invoice found by entry period, invoice or printed bill number. The number of
// volumes may be changed in the list for the print only; nothing is written. Reads through the
// generic provider of the operational server; opened from the menu row Form_EtiquetaParaCarga.

#include "billoflading/Instalacao.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::print { struct TextSettings; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billoflading {

namespace instalacao {
// The cargo label's three variants.
inline bool etiquetaDeCargaCalvento(const QString &nomeFantasia) { return detalhe::nomeEntre(nomeFantasia, {"CALVENTO"}); }
inline bool etiquetaDeCargaQuendora(const QString &nomeFantasia) { return detalhe::nomeEntre(nomeFantasia, {"QUENDORA"}); }
} // namespace instalacao

struct EtiquetaDeCarga {
    QString empresa, fone;                              // the session's company and branch telephone
    QString remetente, destinatario, notaFiscal, cidade, uf;
    double peso = 0;
    int volumes = 0;
};

// Lines 1 to 7 of the label of volume `volume` in the installation's variant; values cut to their
// slot, never wrapped.
QStringList LinhasDaEtiquetaDeCarga(const QString &nomeFantasia, const EtiquetaDeCarga &e, int volume);
// The label page: 9 lines by 30 columns, 6 lpi, 17 cpi, Epson, spooler, no preview.
print::TextSettings PaginaDaEtiquetaDeCarga();
// One job for one label; false when it could not be printed (the caller goes on).
bool ImprimeEtiquetaDeCarga(const QString &nomeFantasia, const EtiquetaDeCarga &e, const QString &volume);

inline constexpr int PesquisaPorPeriodo = 0;
inline constexpr int PesquisaPorNota = 1;
inline constexpr int PesquisaPorConhecimento = 2;

// The search: the common select and one condition per mode. The period's end is exclusive: the
// day after the last one, so the whole last day counts.
QString SqlDaEtiquetaDeCarga(int modo);

class TForm_EtiquetaParaCarga : public QWidget {
    Q_OBJECT
public:
    explicit TForm_EtiquetaParaCarga(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Etiqueta = nullptr;
    QComboBox *ComboBox_Pesquisa = nullptr;
    QWidget *Panel_Periodo = nullptr;
    QDateEdit *DateEdit_Inicio = nullptr;
    QDateEdit *DateEdit_Fim = nullptr;
    QWidget *Panel_Numero = nullptr;
    QLineEdit *Edit_Numero = nullptr;
    QPushButton *BitBtn_Pesquisar = nullptr;
    QComboBox *ComboBox_Imprime = nullptr;
    QPushButton *ToolButton_Imprimir = nullptr;
    QTableView *DBGrid_Etiqueta = nullptr;

    void PesquisaChange();
    void Pesquisar();
    // From the current row: that row only or to the end of the list.
    void Imprimir();
    bool SaiDoNumero();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    EtiquetaDeCarga etiquetaDaLinha() const;

    remote::ConnectionBroker *m_operacional;
};

} // namespace cv::billoflading
