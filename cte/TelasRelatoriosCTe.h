#pragma once
// The CT-e report screens opened from the menu: TForm_RelatorioDeCTe ("Relatório Gerencial de
// CT-e", a text report through the preview) and TForm_CTeEmitidoNovo ("CT-e Emitido (Novo)", a
// page report). Both read through the generic provider of the operational server.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QKeyEvent;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::cte {

class TForm_RelatorioDeCTe : public QWidget {
    Q_OBJECT
public:
    // Null brokers: dmConexao's operational and general data brokers.
    explicit TForm_RelatorioDeCTe(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                  QWidget *parent = nullptr);

    QComboBox *ComboBox_Filial, *ComboBox_Filtro;
    QDateEdit *DateTimePicker_Inicio, *DateTimePicker_Fim;
    QCheckBox *CheckBox_Frete;
    QProgressBar *ProgressBar;
    QPushButton *ToolButton_Imprimir, *ToolButton_Configuracao, *ToolButton_Fechar;

    // False when nothing printed (no rows, set-up cancelled, a server failure shown).
    bool Imprimir();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    remote::ConnectionBroker *m_operacional, *m_licenca;
};

class TForm_CTeEmitidoNovo : public QWidget {
    Q_OBJECT
public:
    explicit TForm_CTeEmitidoNovo(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_Filial, *ComboBox_Filtro, *ComboBox_Uf, *ComboBox_FilialDestino;
    QDateEdit *DateTimePicker_Inicio, *DateTimePicker_Fim;
    QListWidget *CheckListBox_Serie;
    QRadioButton *RadioButton_Uf, *RadioButton_Filial;
    QProgressBar *ProgressBar;
    QPushButton *ToolButton_Imprimir, *ToolButton_Fechar;

    // Previews the report, or writes its PDF to `pdf` when given. False when nothing printed.
    bool Imprimir(const QString &pdf = {});

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    remote::ConnectionBroker *m_operacional;
};

void registraTelasRelatoriosCTe();

} // namespace cv::cte
