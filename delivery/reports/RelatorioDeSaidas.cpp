/*
 * Serves two reports with one screen class, a listing of delivery lists and a count per vehicle,
 * told apart by the saidas::Relatorio value given at construction. The constructor builds the
 * filters that report needs. Imprimir reads them, loads the rows through abre and passes them with
 * the company header to saidas::imprime. The finished job is then either closed or, for the
 * vehicle count, turned into a text file. The registration function offers each configuration
 * under its own screen name.
 */
#include "delivery/reports/RelatorioDeSaidas.h"

#include "platform/data/ClientDataSet.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/AlteracaoVeiculo.h"
#include "shell/Config.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QProgressBar>

namespace cv::delivery {

TForm_RelatorioDeSaidas::TForm_RelatorioDeSaidas(saidas::Relatorio relatorio, remote::ConnectionBroker *licenca,
                                                 remote::ConnectionBroker *operacional, QWidget *parent)
    : TelaDeResumo(relatorio == saidas::Relatorio::PorRelacao ? "Form_RelatorioDeSaidas" : "Form_RelatorioQtdeSaidaVeiculo",
                   relatorio == saidas::Relatorio::PorRelacao
                       ? QString::fromUtf8("Relatório de Saída - RE")
                       : QString::fromUtf8("Relatório de Quantidade de Saída de Veículo no Período - Entregas (RE)"),
                   licenca, operacional, parent),
      m_relatorio(relatorio)
{
    const bool porVeiculo = relatorio == saidas::Relatorio::PorVeiculo;
    DateEdit_Inicial = campo(QString::fromUtf8("Período"), campoDeData("DateEdit_Inicial"));
    DateEdit_Final = campo(QString::fromUtf8("até"), campoDeData("DateEdit_Final"));
    ComboBox_Ordem = campo(QString::fromUtf8("Order de Saída"), combo("ComboBox_Ordem"));
    // Imprimir passes the selected position, not the caption, to saidas::selecao, so the order of
    // these items is part of the contract with the query. The same index means different things in
    // the two reports: 0 is the quantity for vehicles and the plate for the listing.
    if (porVeiculo)
        ComboBox_Ordem->addItems({QString::fromUtf8("Quantidade Saída"), QStringLiteral("Nome do Motorista"), QString::fromUtf8("Placa do Veículo")});
    else
        ComboBox_Ordem->addItems({QString::fromUtf8("Placa do Veículo"), QStringLiteral("Nome do Motorista"), QString::fromUtf8("Relação de Entrega"),
                                  QString::fromUtf8("Emissão da RE")});
    // Index 0 starts the vehicle count on "Quantidade Saída"; index 3 starts the listing on
    // "Emissão da RE", its last entry.
    ComboBox_Ordem->setCurrentIndex(porVeiculo ? 0 : 3);
    ComboBox_Tipo = campo(QString::fromUtf8("Tipo de Veículo"), combo("ComboBox_Tipo"));
    ComboBox_Tipo->addItems({QString::fromUtf8("Veículo da Casa"), QString::fromUtf8("Veículo Agregado"), QStringLiteral("Todos")});
    ComboBox_Tipo->setCurrentIndex(porVeiculo ? 1 : 0);
    // Both widgets exist only for the vehicle report. In the listing their pointers stay null, so
    // any use must first check the report kind.
    if (porVeiculo) {
        ComboBox_Ativo = campo(QStringLiteral("Ativo/Inativo"), combo("ComboBox_Ativo"));
        ComboBox_Ativo->addItems({QStringLiteral("Ativos"), QStringLiteral("Inativos"), QStringLiteral("Todos")});
        CheckBox_SalvarTxt = marca("CheckBox_SalvarTxt", QStringLiteral("Salvar em TXT"), false);
        linha(QString(), CheckBox_SalvarTxt);
    }
    adicionaConfigurar();
    resize(560, 260);
}

void TForm_RelatorioDeSaidas::Imprimir()
{
    const bool porVeiculo = m_relatorio == saidas::Relatorio::PorVeiculo;
    // The order of the operands matters: porVeiculo is tested first, which keeps the null check
    // box of the listing from being dereferenced.
    const bool emArquivo = porVeiculo && CheckBox_SalvarTxt->isChecked();
    const QDate inicio = DateEdit_Inicial->date(), fim = DateEdit_Final->date();
    data::ClientDataSet ds;
    // The listing has no Ativo/Inativo field and sends -1 in its place. When abre returns false no
    // job is created and the focus goes back to the start date.
    if (!abre(ds, m_operacional,
              saidas::selecao(m_relatorio, ComboBox_Ordem->currentIndex(), ComboBox_Tipo->currentIndex(),
                              porVeiculo ? ComboBox_Ativo->currentIndex() : -1, inicio, fim),
              QString::fromUtf8("Aguarde...Pesquisando Saídas!"),
              porVeiculo ? QString::fromUtf8("Não Existe Movimento para o Período Informado!!")
                         : QString::fromUtf8("Não Existe Saídas para o Período Informado!!"))) {
        DateEdit_Inicial->setFocus();
        return;
    }
    const shell::TConfig &cfg = shell::Config();
    print::TextJob job(comImpressora(saidas::configuracao(m_relatorio, emArquivo)));
    job.open();
    // The address parts are trimmed before the join, so padding in the configuration does not
    // widen the gaps between them.
    saidas::imprime(job, m_relatorio, ds.data(),
                    {cfg.RazaoSocial,
                     QStringList{cfg.TipoDeEndereco.trimmed(), cfg.Endereco.trimmed(), cfg.Numero.trimmed()}.join(u' '),
                     cfg.Cidade.trimmed() + u'-' + cfg.Uf.trimmed(), ComboBox_Ordem->currentText(), ComboBox_Tipo->currentText(), inicio,
                     fim},
                    [this](int n) { ProgressBar_Progresso->setValue(n); });
    // The text has to be taken from job.document() before the job is ended, and each branch ends
    // the job exactly once, by abandon or by close.
    if (emArquivo) {
        // the file replaces the preview: nothing is shown or printed
        registers::TForm_AlteracaoVeiculo::GravaTxt(print::plainText(job.document(), saidas::opcoesDoArquivo()));
        job.abandon();
    } else {
        job.close();
    }
    ProgressBar_Progresso->setValue(0);
}

void registraTelasDeSaidas()
{
    ui::registerScreen(QStringLiteral("TForm_RelatorioDeSaidas"), [] { return new TForm_RelatorioDeSaidas(saidas::Relatorio::PorRelacao); });
    ui::registerScreen(QStringLiteral("TForm_RelatorioQtdeSaidaVeiculo"),
                       [] { return new TForm_RelatorioDeSaidas(saidas::Relatorio::PorVeiculo); });
}

} // namespace cv::delivery
