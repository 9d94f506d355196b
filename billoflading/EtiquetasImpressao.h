#pragma once
// TForm_EtiquetasImpressao, "Impressão de Etiquetas": reprints the volume labels of bills found
// by a range of printed numbers, a control number or a shipper invoice, in the layout of the
// first "ETIQUETAS DE VOLUMES" row of the form-type catalogue. Reads through the generic
// provider of the operational server; opened from the menu row Form_EtiquetasImpressao.

#include <QString>
#include <QWidget>
#include <functional>
#include <utility>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billoflading {

inline constexpr int AcessoPorControle = 0;
inline constexpr int AcessoPorConhecimento = 1;
inline constexpr int AcessoPorNotaFiscal = 2;

// The "ETIQUETAS DE VOLUMES" layout code the screen prints with: the lowest code, so several
// rows give the same answer on every engine.
inline constexpr const char *SqlLayoutDasEtiquetas =
    "Select CodigoDoFormulario, Descricao From FormularioCodigo where TipoDeFormulario='ETIQUETAS DE VOLUMES' "
    "Order By CodigoDoFormulario";

class TForm_EtiquetasImpressao : public QWidget {
    Q_OBJECT
public:
    explicit TForm_EtiquetasImpressao(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                      QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Etiquetas = nullptr;
    data::ClientDataSet *ClientDataSet_Formulario = nullptr;
    data::ClientDataSet *ClientDataSet_CNFMaisDeUma = nullptr;

    QComboBox *ComboBox_Acesso = nullptr;
    QWidget *Panel_Controle = nullptr;
    QLineEdit *Edit_FilialControle = nullptr;
    QLineEdit *Edit_Controle = nullptr;
    QWidget *Panel_Conhecimento = nullptr;
    QLineEdit *Edit_Filial = nullptr;
    QLineEdit *Edit_Serie = nullptr;
    QLineEdit *Edit_Inicial = nullptr;
    QLineEdit *Edit_Final = nullptr;
    QWidget *Panel_NotaFiscal = nullptr;
    QLineEdit *Edit_NotaFiscal = nullptr;
    QPushButton *BitBtn_Pesquisar = nullptr;
    QTableView *DBGrid_Etiquetas = nullptr;
    QPushButton *ToolButton_Imprimir = nullptr;
    QPushButton *ToolButton_Configurar = nullptr;

    // The chooser among bills holding one invoice -> (FilialLancamento, Controle), an empty branch
    // when cancelled; PesquisaConhecimentoPelaNota in mode "COMUM" unless a caller puts another.
    std::function<std::pair<QString, QString>(const QString &)> escolheConhecimento;
    // The label routine (branch, first, last, series, layout); ImprimeEtiquetasDoConhecimento
    // unless a caller puts another.
    std::function<void(const QString &, const QString &, const QString &, const QString &, const QString &)> imprimeEtiquetas;

    QString layout() const { return m_layout; }

    void AcessoChange();
    void Pesquisar();
    void Imprimir();
    // Leaving a number field: false when the text was refused (the focus stays).
    bool SaiDoInicial();
    bool SaiDoFinal();
    bool SaiDoControle();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    bool completa(QLineEdit *campo, int largura);
    void abreLista(const QString &sql, const QList<std::pair<QString, QString>> &params);
    void carregaConhecimento(const QString &filial, const QString &controle);

    remote::ConnectionBroker *m_licenca;
    remote::ConnectionBroker *m_operacional;
    QString m_layout;
    bool m_pesquisando = false;
};

// Start-up: the label and text-report screens of bills in the screen registry.
void registraTelasDeEtiquetasERelatorios();

} // namespace cv::billoflading
