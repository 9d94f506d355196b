#pragma once
// The spreadsheet screens: a read-only grid per page filled from a report of the registry, then
// written whole as an xlsx file into the installation folder's "Planilhas" sub-folder of the
// screen and opened with the desktop's program. The screens take no keys of their own.

#include "shell/PlanilhaDasLinhas.h"

#include <QDateTime>
#include <QVariantMap>
#include <QWidget>
#include <functional>
#include <memory>
#include <span>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableView;

namespace cv::data { class DataSetModel; struct DataPacket; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::reports {

class FonteDoRelatorio;

class TelaDePlanilha : public QWidget {
    Q_OBJECT
public:
    ~TelaDePlanilha() override;

    QTabWidget *PageControl = nullptr;
    QPushButton *ToolButton_Excel = nullptr, *ToolButton_Ajuda = nullptr, *ToolButton_Fechar = nullptr;
    QLabel *Label_Pasta = nullptr;

    // The steps of "Gerar Planilha Excel"; the file written, empty when none.
    QString GerarPlanilha();
    // The folder the files go to (created on demand).
    QString pasta() const;
    QTableView *grade(int pagina) const;
    int linhas(int pagina) const;
    FonteDoRelatorio &fonte(int pagina) const;

protected:
    TelaDePlanilha(const char *form, const QString &titulo, const char *subPasta, remote::ConnectionBroker *licenca, QWidget *parent);

    // A page with its top panel (returned, for the selection fields) and its "Pesquisar".
    QWidget *novaPagina(const QString &titulo, std::span<const shell::ColunaDaPlanilha> colunas, const char *folha,
                        std::function<void()> pesquisar);
    // Fills the page's grid; false after the empty message, the focus then on `vazio`.
    bool pesquisa(int pagina, const QString &relatorio, const QVariantMap &opcoes, QWidget *vazio,
                  const QString &espera = QStringLiteral("Aguarde! Pesquisando Base de Dados"),
                  const QString &semLinhas = QString::fromUtf8("Não há Movimento para os Dados Informados..."),
                  const std::function<void(data::DataPacket &)> &ajusta = {});
    // The file's name (without extension) for the page in front, as typed data gives it.
    virtual QString nomeDoArquivo() const = 0;
    // Whether an empty grid answers before the question.
    virtual bool avisaGradeVazia() const { return false; }

    remote::ConnectionBroker *m_licenca;

private:
    struct Pagina;
    std::vector<std::unique_ptr<Pagina>> m_paginas;
    QString m_subPasta;
};

// "Geração de Planilha Excel (CT-e) ": model 1 by plate, models 2 to 4 by branch, period, series.
class TForm_ExcelCTe : public TelaDePlanilha {
    Q_OBJECT
public:
    explicit TForm_ExcelCTe(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    ui::MaskEdit *MaskEdit_Placa = nullptr;
    QDateEdit *DateTimePicker_Inicio[4] = {}, *DateTimePicker_Fim[4] = {};
    QComboBox *ComboBox_Filial[3] = {}, *ComboBox_Serie[3] = {};   // models 2 to 4
    QPushButton *BitBtn_Pesquisar[4] = {};

protected:
    QString nomeDoArquivo() const override;
    bool avisaGradeVazia() const override { return true; }

private:
    void pesquisaModelo(int modelo);
    QTime m_hora;   // the pickers' time of day: the screen's opening
};

// "Geração de Planilha Excel (Manifesto de Viagem) ": the bills of one manifest.
class TForm_ExcelManifesto : public TelaDePlanilha {
    Q_OBJECT
public:
    explicit TForm_ExcelManifesto(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_Filial = nullptr, *ComboBox_Ordem = nullptr;
    QLineEdit *Edit_Manifesto = nullptr;
    QPushButton *BitBtn_Pesquisar = nullptr;

    // Leaving the number: padded to eight digits; false (the focus kept) when it is no number.
    bool Edit_ManifestoExit();

protected:
    QString nomeDoArquivo() const override;
};

// "Geração de Planilha Excel (Veículos/Motoristas/Proprietários) ".
class TForm_ExcelVeiculo : public TelaDePlanilha {
    Q_OBJECT
public:
    explicit TForm_ExcelVeiculo(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_Ativo = nullptr, *ComboBox_Ordem = nullptr;
    QPushButton *BitBtn_Pesquisar = nullptr;

protected:
    QString nomeDoArquivo() const override { return QStringLiteral("Veiculo"); }
};

// "Geração de Planilha Excel (Cadastro de Cliente / Movimento de Cliente) ".
class TForm_ExcelMovCliente : public TelaDePlanilha {
    Q_OBJECT
public:
    explicit TForm_ExcelMovCliente(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    QLineEdit *Edit_Cnpj = nullptr, *Edit_RazaoSocial = nullptr;
    QPushButton *SpeedButton_Cliente = nullptr, *BitBtn_Pesquisar = nullptr;
    QComboBox *ComboBox_Movimento = nullptr, *ComboBox_Ordem = nullptr;
    QCheckBox *CheckBox_Raiz = nullptr;
    QDateEdit *DateEdit_Inicio = nullptr, *DateEdit_Fim = nullptr;
    QComboBox *ComboBox_Referencia = nullptr;
    QListWidget *CheckListBox_Serie = nullptr;

    // The client look-up ("FANTASIA", "", "Consulta de Clientes") -> CNPJ; replaceable in tests.
    std::function<QString()> pesquisaCliente;
    void SpeedButton_ClienteClick();
    // The checked series as the statement lists them.
    QStringList series() const;

protected:
    QString nomeDoArquivo() const override;

private:
    void leSeries();
    QString m_razaoSocial;
};

} // namespace cv::reports
