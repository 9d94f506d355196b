#pragma once
// Romaneio de Carregamento: the campaigns of the session's branch chosen by code or period, and
// what to load for them per route, summed per material (summary) or per store (detailed), on the
// text-print engine: 66 lines of 133 columns at 17 characters per inch, previewed.

#include "platform/data/Provider.h"
#include "shell/MolduraDosRelatorios.h"

#include <QList>
#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace cv::print { class TextJob; }

namespace cv::sales {

struct LinhaDoRomaneio {
    QString roteiro, filial, campanha, descricao, loja, fantasia, produto, descricaoDoProduto;
    double quantidade = 0;
};

// The list's statement for the chosen campaigns in their order, each code a parameter of its own,
// the route bound too unless it is "TODOS".
shell::ConsultaDoRelatorio consultaDoRomaneio(const QStringList &campanhas, const QString &filial, const QString &roteiro, bool sintetico);

// The pages: header on every page (the server's time asked per page), the routes with their
// campaigns (and stores) and materials from line 6 to 63, the route, campaign and store lines
// repeated on top of a continued page, a closing rule. The rows come in print order.
void montaRomaneio(print::TextJob &job, const QList<LinhaDoRomaneio> &linhas, bool sintetico, const QString &empresa,
                   const std::function<QString()> &horaDoServidor);

class TForm_RomaneioVRK : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RomaneioVRK(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *licenca = nullptr,
                               QWidget *parent = nullptr);

    QComboBox *ComboBox_PesquisarPor = nullptr;   // "Campanha", "Período"
    QLineEdit *Edit_CodigoDaCampanha = nullptr;
    QDateEdit *DateTimePicker_Inicio = nullptr, *DateTimePicker_Fim = nullptr;
    QPushButton *Button_Pesquisar = nullptr, *Button_Incluir = nullptr, *Button_Excluir = nullptr;
    QComboBox *ComboBox_Roteiro = nullptr;
    QCheckBox *CheckBox_Sintetico = nullptr;
    QTableWidget *DBGrid_Disponiveis = nullptr, *DBGrid_Selecionadas = nullptr;

    bool CodigoSaiu();
    void Pesquisar();
    void Incluir();
    void Excluir();
    QStringList selecionadas() const;
    // The checks, the rows, then the job: set-up dialog, pages, preview. Pages printed, 0 for none.
    int ImprimirRomaneio();
    void Imprimir() override { ImprimirRomaneio(); }

private:
    remote::ConnectionBroker *m_operacional, *m_licenca;
};

} // namespace cv::sales
