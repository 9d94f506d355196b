#pragma once
// "Extrato de Movimento de Autônomo": the branch's current-account entries of a period, grouped
// by holder, printed on the dot-matrix statement. Reads through DataSetProvider_Geral of the
// operational broker (consulta::ExtratoPor...), the server's time from the general broker;
// opened from the menu row Form_ExtratoAutonomo.

#include <QDate>
#include <QWidget>

#include "platform/data/Provider.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::contracts::carriers {

struct FiltroDoExtrato {
    QString filial;          // the branch entry ("01-SPO"): its first two characters
    bool todos = true;
    QString titular, veiculo;
    QDate inicio, fim;
    QString tipoDoPeriodo;
};
// The statement for the period type, and its parameters: the whole last day; the holder a
// prefix whose own "%" and "_" are literal; "%" for all.
const char *consultaDoExtratoAutonomo(const QString &tipoDoPeriodo);
data::Params parametrosDoExtratoAutonomo(const FiltroDoExtrato &f);
inline constexpr auto MsgSemMovimentoNoPeriodo = "Não há Movimento para o Período Indicado!";

class TForm_ExtratoAutonomo : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ExtratoAutonomo(cv::remote::ConnectionBroker *operacional = nullptr, cv::remote::ConnectionBroker *licenca = nullptr,
                                   QWidget *parent = nullptr);
    QComboBox *ComboBox_Filial, *ComboBox_TipoPeriodo;
    QCheckBox *CheckBox_Todos;
    QLineEdit *Edit_Titular, *Edit_Veiculo;
    QPushButton *Button_PesquisaTitular, *Button_PesquisaVeiculo;
    QDateEdit *DateTimePicker_Inicial, *DateTimePicker_Final;
    QPushButton *ToolButton_Fechar, *ToolButton_Imprimir, *ToolButton_Preview, *ToolButton_Configurar, *ToolButton_Ajuda;
    QProgressBar *ProgressBar;

    // "Imprimir" (false) and "Preview" (true).
    void Imprime(bool preview);
    FiltroDoExtrato filtro() const;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void habilitaFiltros();
    cv::remote::ConnectionBroker *m_operacional, *m_licenca;
    QLabel *m_rotuloTitular = nullptr, *m_rotuloVeiculo = nullptr;
};

void registraTelaExtratoAutonomo();

} // namespace cv::contracts::carriers
