#pragma once
// The dock agenda: TForm_Agenda ("Agenda", menu row Form_Agenda) shows the branch's dock slots by
// month and by day; TForm_Agenda_Nova ("Nova Agenda para Docas"), opened from it, creates a
// period's slots through the server's CriarAgendaDeDocas (right Form_Agenda). Both read Doca
// and Agenda through DataSetProvider_Geral of the logistics server.

#include <QDate>
#include <QDialog>
#include <QList>
#include <QWidget>

class QCalendarWidget;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QListWidget;
class QSpinBox;
class QTableWidget;
class QTimeEdit;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::loads::docas {

class TForm_Agenda_Nova : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Agenda_Nova(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);

    QListWidget *CheckListBox_Docas;
    QDateEdit *DateTimePicker_DataInicial, *DateTimePicker_DataFinal;
    QTimeEdit *DateTimePicker_HoraInicial, *DateTimePicker_HoraFinal;
    QSpinBox *SpinEdit_Intervalo;
    QGroupBox *GroupBox_Pausa;
    QCheckBox *CheckBox_Pausa;
    QTimeEdit *DateTimePicker_PausaInicial, *DateTimePicker_PausaFinal;
    QCheckBox *CheckBox_Sabado, *CheckBox_Domingo;
    QToolButton *Button_CriarAgenda, *Button_Cancelar;

    // true when the server created the slots
    bool criarAgenda();

private:
    void pausaMarcada(bool marcada);
    remote::ConnectionBroker *m_logistica;
    data::ClientDataSet *m_geral;
};

class TForm_Agenda : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Agenda(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);

    QToolButton *ToolButton_NovaAgenda, *ToolButton_MesAnterior, *ToolButton_ProximoMes, *ToolButton_Voltar, *ToolButton_Fechar;
    QLabel *Label_Mes;
    QCalendarWidget *rmCalendar;
    QTableWidget *rmDayView;

    int mes() const { return m_mes; }
    int ano() const { return m_ano; }
    const QList<QDate> &diasDoMes() const { return m_dias; }

    // -1, 0 or +1 months from the one shown.
    void carregaMes(int mudanca);
    // Shows the given month, as on opening.
    void mostraMes(int mes, int ano);
    void abreDia(const QDate &dia);
    void voltaParaCalendario();
    void novaAgenda();

    // The day view's rows are 5 minutes; the first row's time.
    QTime inicioDoDia() const { return m_inicio; }

private:
    void pintaDias(const QList<QDate> &antes);
    remote::ConnectionBroker *m_logistica;
    data::ClientDataSet *m_geral;
    int m_mes, m_ano;
    QList<QDate> m_dias;
    QTime m_inicio;
};

void registraTelasDasDocas();

} // namespace cv::loads::docas
