#pragma once
// The search both pickup screens open with: the kind chooser, its number, period and client
// panels, the client look-up and the search over the screen's result dataset. A screen derives
// from it beside QWidget, lays it with montaPesquisa and says, in Ajustes, whose branch it
// searches and where its captions and messages differ.

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <utility>

class QBoxLayout;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class QWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::pickups {

class PesquisaDeColetas {
public:
    enum Pesquisa { NumeroDaColeta, PorPeriodo, FantasiaRem, RazaoSocialRem, FantasiaDes, RazaoSocialDes };

    QComboBox *ComboBox_Pesquisar = nullptr;
    QWidget *Panel_Numero = nullptr;
    QLineEdit *Edit_Coleta = nullptr;
    QPushButton *Button_PesquisarNumero = nullptr;
    QWidget *Panel_Periodo = nullptr;
    QDateEdit *DateEdit_Inicial = nullptr;
    QDateEdit *DateEdit_Final = nullptr;
    QPushButton *Button_PesquisarPeriodo = nullptr;
    QWidget *Panel_Cliente = nullptr;
    QLineEdit *Edit_Cliente = nullptr;
    QPushButton *SpeedButton_Cliente = nullptr;
    QDateEdit *DateEdit_ClienteInicial = nullptr;
    QDateEdit *DateEdit_ClienteFinal = nullptr;
    QPushButton *Button_PesquisarCliente = nullptr;

    // The held client of the client panel (first 20 characters of its CNPJ).
    QString cnpjEscolhido;
    // The client look-up (type, text, title) -> CNPJ; ConsultaClienteBasica unless a caller puts another.
    std::function<QString(const QString &, const QString &, const QString &)> consultaCliente;

    void ComboBox_PesquisarChange();
    void saiDoNumero();
    void saiDoCliente();
    void SpeedButton_ClienteClick();
    bool pesquisaNumero();
    bool pesquisaPeriodo();
    bool pesquisaCliente();

protected:
    struct Ajustes {
        std::function<QString()> filial;          // the branch searched
        std::function<QString()> nomeDaFilial;    // as the messages end
        QString coletaNaoEncontrada;              // the number search's message
        bool naoEncontradaComFilial = false;      // the branch's name follows it and the number keeps the focus
        QString rotuloDoNumero, rotuloDoPeriodo;
        int larguraDoCliente = 30;                // in "M"s
        bool dicasDasDatasDoCliente = false;
        bool dicaPelaColuna = false;              // the look-up button's hint names the column, else the chosen kind
        bool focoNoBotaoAposNumero = false;
        std::function<void()> antesDaPesquisa;    // what a new search clears on the screen
    };

    PesquisaDeColetas() = default;
    ~PesquisaDeColetas() = default;
    // The page control under the screen's bar and its first page, "   &Pesquisar   ", named as
    // the screens name them; the page's layout comes back.
    static QVBoxLayout *paginaDePesquisa(QWidget *tela, QBoxLayout *raiz, QTabWidget *&PageControl, QWidget *&TabSheet_Pesquisa);
    // "Ajuda" and F1 open the pickups' help at the topic the screen names when asked.
    static void ligaAjuda(QWidget *tela, QPushButton *ajuda, std::function<QString()> topico);
    // Lays the chooser into `escolha` and the three panels into `pagina`, and wires them to `tela`.
    void montaPesquisa(QWidget *tela, QBoxLayout *escolha, QBoxLayout *pagina, data::ClientDataSet *resultado,
                       remote::ConnectionBroker *coleta, Ajustes ajustes);
    bool abrePesquisa(const char *sql, const QList<std::pair<QString, QVariant>> &params);
    QString colunaDoCliente() const;
    bool doRemetente() const;
    void escolheCliente(const QString &cnpj);
    // Moves the result one row back or on; false when there is no result.
    bool andaNaPesquisa(bool paraTras);

private:
    data::ClientDataSet *m_resultado = nullptr;
    remote::ConnectionBroker *m_brokerDaPesquisa = nullptr;
    Ajustes m_ajustes;
};

} // namespace cv::pickups
