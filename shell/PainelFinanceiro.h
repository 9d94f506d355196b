#pragma once
// The payables and receivables summary windows of the main window: instalments still open,
// overdue, due today and due soon. Payables read the session's branch only; receivables
// every branch. Datasets belong to the main window (`ConnectionBroker_Acesso`).

#include <QDate>
#include <QString>
#include <QWidget>

class QTabWidget;
class QTableView;
class QLabel;

namespace cv::data { class ClientDataSet; class ProviderConnection; }

namespace cv::shell {

struct TConfig;

enum class Painel { Pagar, Receber };
enum class Pagina { Vencidas = 0, Hoje = 1, AVencer = 2 };

QString sqlDoPainel(Painel painel, Pagina pagina);
// Sets text and parameters for the page. The overdue page holds what its caption says: open
// instalments due more than N days before the server date.
void preparaPainel(data::ClientDataSet &ds, Painel painel, Pagina pagina, const QDate &hoje, const TConfig &c);
// Opens the page's rows; when the tables cannot be read the list stays empty and the user is
// told why. False then.
bool abrePainel(data::ClientDataSet &ds, Painel painel, Pagina pagina, const QDate &hoje, const TConfig &c);

QString legendaVencidas(Painel painel, const TConfig &c);
QString legendaAVencer(Painel painel, const TConfig &c);

// TForm_Form_CP / TForm_Form_CR: three pages, each a read-only grid over one of the main
// window's datasets with the page's "Total".
class PainelFinanceiro : public QWidget {
    Q_OBJECT
public:
    PainelFinanceiro(Painel painel, data::ClientDataSet *vencidas, data::ClientDataSet *hoje, data::ClientDataSet *aVencer,
                     const QDate &dataDoServidor, const TConfig &config, QWidget *parent = nullptr);

    QTabWidget *RzPageControl = nullptr;
    QLabel *Panel_Vencidas = nullptr;
    QLabel *Panel_Hoje = nullptr;
    QLabel *Panel_AVencer = nullptr;

    Painel painel() const { return m_painel; }
    data::ClientDataSet *dataSet(Pagina p) const { return m_ds[int(p)]; }
    QString total(Pagina p) const;
    // Captions of the overdue and due-soon panels, and page 1 reloaded.
    void mostraHoje();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void mudouPagina(int indice);
    void atualizaTotal(Pagina p);

    Painel m_painel;
    data::ClientDataSet *m_ds[3];
    QLabel *m_totais[3] = {};
    QDate m_dataDoServidor;
    const TConfig &m_config;
};

class TForm_Form_CP : public PainelFinanceiro {
    Q_OBJECT
public:
    TForm_Form_CP(data::ClientDataSet *vencidas, data::ClientDataSet *hoje, data::ClientDataSet *aVencer, const QDate &data,
                  const TConfig &config, QWidget *parent = nullptr);
};

class TForm_Form_CR : public PainelFinanceiro {
    Q_OBJECT
public:
    TForm_Form_CR(data::ClientDataSet *vencidas, data::ClientDataSet *hoje, data::ClientDataSet *aVencer, const QDate &data,
                  const TConfig &config, QWidget *parent = nullptr);
};

} // namespace cv::shell
