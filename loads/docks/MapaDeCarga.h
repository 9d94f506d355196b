#pragma once
// The load map: TForm_MapaDeCarga ("Mapa de Carga", menu row Form_MapaDeCarga) shows the
// branch's drivers busy and free with their settlements, open lists, open loads and month, and
// the branch's docks with their month of use; TForm_VincularCargaAoMotorista and TForm_EditaCarga
// are its dialogs. Every change goes through the operational register server's methods (right
// Form_MapaDeCarga) and reaches the screen's rows only when the server accepted it.

#include <QDate>
#include <QDialog>
#include <QList>
#include <QVariantMap>
#include <QWidget>

class QAction;
class QCalendarWidget;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class Arg; class ConnectionBroker; }

namespace cv::loads::mapa {

// A row as the screen keeps it: the field names in lower case.
using LinhaDoMapa = QVariantMap;

struct MotoristaDoMapa {
    LinhaDoMapa dados;
    QList<LinhaDoMapa> cargas, res, acertos, mapa;
    double totalDevido() const;
};

class TForm_VincularCargaAoMotorista : public QDialog {
    Q_OBJECT
public:
    TForm_VincularCargaAoMotorista(remote::ConnectionBroker *cadastro, const QString &filial, const QString &placa,
                                   QWidget *parent = nullptr);

    QTableWidget *DBGrid_Disponiveis, *DBGrid_Selecionadas;
    QCheckBox *CheckBox_MostraTodas;
    QToolButton *SpeedButton_Adiciona, *SpeedButton_Remove, *SpeedButton_AdicionaTodas, *SpeedButton_RemoveTodas;
    QPushButton *BitBtn_Aceitar, *BitBtn_Cancelar;

    // The open loads of the branch without vehicle; with "Mostra todas as cargas" also those of
    // other vehicles. The selected list is kept.
    void leCargasDisponiveis();
    // One row (the current one) or all from one list to the other.
    void move(bool paraSelecionadas, bool todas);
    const QList<LinhaDoMapa> &disponiveis() const { return m_disponiveis; }
    const QList<LinhaDoMapa> &selecionadas() const { return m_selecionadas; }

private:
    void mostra();
    data::ClientDataSet *m_geral;
    QString m_filial, m_placa;
    QList<LinhaDoMapa> m_disponiveis, m_selecionadas;
};

class TForm_EditaCarga : public QDialog {
    Q_OBJECT
public:
    TForm_EditaCarga(remote::ConnectionBroker *cadastro, const LinhaDoMapa &carga, QWidget *parent = nullptr);

    QLineEdit *DBEdit_Filial, *DBEdit_NumeroDaCarga, *DBEdit_Situacao, *DBEdit_Emissao, *DBEdit_Tipo;
    QLineEdit *DBEdit_Doca, *DBEdit_Hora;
    QDateEdit *DBDateEdit_Carregamento;
    QCheckBox *CheckBox_SemData;
    QPushButton *BitBtn_Aceitar, *BitBtn_Cancelar;

    // Sends the loading data to the server; true (and the dialog accepted) when it took them,
    // otherwise its message is shown and the dialog stays.
    bool aceitar();
    // The load row with the data the server accepted.
    const LinhaDoMapa &carga() const { return m_carga; }

private:
    remote::ConnectionBroker *m_cadastro;
    LinhaDoMapa m_carga;
};

class TForm_MapaDeCarga : public QWidget {
    Q_OBJECT
public:
    explicit TForm_MapaDeCarga(remote::ConnectionBroker *cadastro = nullptr, remote::ConnectionBroker *operacional = nullptr,
                               QWidget *parent = nullptr);

    QTableWidget *DBGrid_Ativos, *DBGrid_Disponiveis;
    QLabel *DBText_Placa, *DBText_Bairro, *DBText_Disponivel, *DBText_Telefone, *DBText_Celular, *DBText_Tipo, *DBText_Capacidade;
    QTabWidget *PageControl, *PageControl_Documentos;
    QTableWidget *DBGrid_Acertos, *DBGrid_REsAberto, *DBGrid_Cargas;
    QLabel *Label_TotalDevido;
    QCalendarWidget *Calendar_Mapa, *Calendar_Docas;
    QPlainTextEdit *Memo_Informacoes;
    QTableWidget *DBGrid_DocumentosDoMes, *DBGrid_DocumentosDoDia;
    QTableWidget *DBGrid_Docas, *DBGrid_CargasDaDoca;
    QLabel *Label_DadosDaDoca;
    QMenu *PopupMenu_Acertos, *PopupMenu_REs, *PopupMenu_Cargas;
    QAction *MenuItem_ImprimirRPA, *MenuItem_BaixarRE, *MenuItem_Vincular, *MenuItem_Desvincular, *MenuItem_GerarRE;

    // What the screen reads when shown: both driver lists and the branch's docks.
    void abre();
    // The whole screen follows one of the lists and its current driver.
    void segueLista(bool disponiveis);
    bool naListaDisponiveis() const { return m_naDisponiveis; }
    const QList<MotoristaDoMapa> &ativos() const { return m_ativos; }
    const QList<MotoristaDoMapa> &disponiveis() const { return m_disponiveis; }
    // The current driver of the list followed, or null when it is empty.
    const MotoristaDoMapa *motoristaAtual() const;
    void selecionaMotorista(int linha);
    // A double click on the followed list: the current driver goes to the other one once the
    // server changed his vehicle. True when he moved.
    bool moveMotorista();

    void mostraMesDoMapa(int ano, int mes);
    void escolheDiaDoMapa(const QDate &dia);
    QDate diaDoMapa() const { return m_dia; }
    const QList<LinhaDoMapa> &documentosDoMes() const { return m_documentosDoMes; }
    QList<QDate> diasEmNegrito(const QCalendarWidget *calendario) const;
    QString informacoes() const;

    void escolheDoca(int linha);
    void mostraMesDaDoca(int ano, int mes);
    void escolheDiaDaDoca(const QDate &dia);
    const QList<LinhaDoMapa> &docas() const { return m_docas; }

    // The context menus' actions on the current row of their grid.
    void atualizaMenus();
    void imprimirRPA();
    void baixarRE();
    void vincularCarga();
    void desvincularCarga();
    void gerarRE();
    void editaCarga();

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QList<MotoristaDoMapa> &lista() { return m_naDisponiveis ? m_disponiveis : m_ativos; }
    const QList<MotoristaDoMapa> &lista() const { return m_naDisponiveis ? m_disponiveis : m_ativos; }
    QTableWidget *gradeDaLista() const { return m_naDisponiveis ? DBGrid_Disponiveis : DBGrid_Ativos; }
    MotoristaDoMapa *atual();
    int linhaAtual(const QTableWidget *grade) const;
    QList<MotoristaDoMapa> leMotoristas(const char *provider);
    void mostraListas();
    void mostraMotorista();
    void mostraDia();
    void releCargas(MotoristaDoMapa &m);
    void marcaDias(QCalendarWidget *calendario, const QString &sql, const QList<std::pair<QString, QVariant>> &params, int ano, int mes);
    QList<LinhaDoMapa> consulta(const QString &sql, const QList<std::pair<QString, QVariant>> &params);
    bool chama(const QString &metodo, const QList<remote::Arg> &args);

    remote::ConnectionBroker *m_cadastro, *m_operacional;
    data::ClientDataSet *m_motoristas, *m_geral;
    QList<MotoristaDoMapa> m_ativos, m_disponiveis;
    QList<LinhaDoMapa> m_documentosDoMes, m_docas, m_cargasDaDoca;
    QString m_chaveDoMes;
    QDate m_dia, m_diaDaDoca;
    bool m_naDisponiveis = false, m_aberto = false;
};

void registraTelasDoMapa();

} // namespace cv::loads::mapa
