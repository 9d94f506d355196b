#pragma once
// TForm_PainelGerencial ("Painel Gerencial - 1.0"): five read-only views of the bills on grouping
// grids (issued, not invoiced and invoiced per branch and day; not loaded; not delivered), each
// fetched once at its first display through the panel's reports of the registry (PainelEmitidos
// ... PainelNaoEntregues on DataSetProvider_Relatorio of the Licenca server, right: the menu rows
// of Form_PainelGerencial). Presets, stored layouts and exports go through the grid's layout text.
// No keys of its own; one instance.

#include <QString>
#include <QWidget>
#include <array>
#include <memory>

class QFileDialog;
class QLabel;
class QToolButton;

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class GroupingGrid; }

namespace cv::reports {

class FonteDoRelatorio;

// The name a layout is stored under: ".CXG" appended unless the extension is exactly that.
QString nomeDoLayout(const QString &escolhido);

class TForm_PainelGerencial : public QWidget {
    Q_OBJECT
public:
    enum View { CE, CNF, CF, CNE, CNEn, Views };

    explicit TForm_PainelGerencial(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    ~TForm_PainelGerencial() override;

    QWidget *Panel_Carregando = nullptr;
    std::array<QToolButton *, Views> Item{};        // the group bar's items of "Conhecimentos"
    std::array<QWidget *, Views> Panel{};
    std::array<ui::GroupingGrid *, Views> Grid{};

    // A click on the view's item: the loading panel, then the rows (fetched the first time only).
    // A failed query restores the panel and rethrows to the general error handler.
    void abreView(View v);
    // The preset of the button `botao` ("Ano", "Mês", ..., "Desagrupar") on the view.
    void aplicaPreset(View v, const QString &botao);
    QStringList presets(View v) const;
    QString presetText(View v, const QString &botao) const;

    // The file written, empty when the user cancelled or nothing was written.
    QString SalvaLayout(View v);
    QString CarregaLayout(View v);
    QString SalvaExcel(View v);
    QString SalvaHtml(View v);

    int leituras(View v) const;   // how many times the view asked the server (tests)
    // The views start hidden: the window opens at the size the grids want, not the empty bar's.
    QSize sizeHint() const override { return {1100, 620}; }

private:
    struct Preset;
    void montaView(View v);
    QString escolheArquivo(const QString &filtro, const QString &sufixo, bool layout);

    remote::ConnectionBroker *m_licenca;
    std::array<std::unique_ptr<FonteDoRelatorio>, Views> m_fontes;
    std::array<QList<Preset>, Views> m_presets;
    QFileDialog *m_dialogo = nullptr;        // the three save actions share it
    QFileDialog *m_abre = nullptr;
};

} // namespace cv::reports
