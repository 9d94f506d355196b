/*
 * Two export screens read a branch's bills for a period and write them out, one as a workbook, the
 * other as a text file. Each gera fills a Passos with lambdas and hands it to executa: seleciona
 * opens the query and returns a count, escreve produces the output. Both turn rows into
 * ConhecimentoItau through one mapping, so their two queries must return the same column names.
 * The workbook reads its rows in escreve, from the data set still open; the text file copies them
 * into a list during seleciona and closes it. The lambdas share locals by reference, which must
 * outlive executa.
 */
#include "exports/insurers/ItauSeguros.h"

#include "exports/Instalacao.h"
#include "exports/insurers/ConsultasDasSeguradoras.h"
#include "platform/data/ClientDataSet.h"
#include "platform/office/Spreadsheet.h"
#include "platform/os/InstallFolder.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/DadoDaInstalacao.h"
#include "shell/Formatacao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

namespace cv::exports::seguradoras {

namespace {

using frame::ErroDaExportacao;
using frame::ExecucaoDaExportacao;

const QString SemRegistros = QString::fromUtf8("Não há registros para os dados informado!");
const QString Pesquisando = QStringLiteral("Aguarde! Pesquisando base de dados de CT-e");

// Settings both screens share; the text screen adds its file entry to the result. The captions
// carry accents and go through fromUtf8, while nome is read as Latin-1 and so has to stay plain
// ASCII.
frame::DeclaracaoDaExportacao declaracaoItau(const char *nome, const char *legenda, const char *gerar, const QDate &hoje)
{
    frame::DeclaracaoDaExportacao d;
    d.nome = QLatin1String(nome);
    d.legenda = QString::fromUtf8(legenda);
    d.textoDoGerar = QString::fromUtf8(gerar);
    d.comFator = false;
    d.filiais.forma = frame::FormaDaFilial::TracoComSiglaComoLida;
    d.previewDeTeclas = false;
    d.hoje = hoje;
    return d;
}

// Both queries take these parameters, so one added here reaches both. The text screen appends its
// own Servico to the returned set.
data::Params selecaoItau(const frame::TelaDeExportacao &t)
{
    data::Params x = t.parametros(QStringLiteral("FilialLancamento"), QStringLiteral("Inicio"), QStringLiteral("Fim"));
    x << consulta::texto("Situacao", QStringLiteral("DOCUMENTO IMPRESSO"));
    return x;
}

// Copies the row the cursor stands on and leaves moving it to the caller. Texts keep their
// surrounding blanks here; the two writers trim them where they use them.
ConhecimentoItau conhecimentoItau(const data::ClientDataSet &c)
{
    const auto t = [&c](const char *n) { return c.fieldByName(QLatin1String(n))->asString(); };
    ConhecimentoItau b;
    b.conhecimento = t("Conhecimento");
    b.natureza = t("Natureza");
    b.cidadeOrigem = t("CidadeOrigem");
    b.ufOrigem = t("UfOrigem");
    // The column really is CidadeDes, not CidadeDestino; the name has to match what the queries
    // return.
    b.cidadeDestino = t("CidadeDes");
    b.ufDestino = t("UfDestino");
    // A value that holds no date becomes an invalid QDate, for which toString in registroCitnet
    // yields no characters at all.
    b.emissao = c.fieldByName(QStringLiteral("DataDeEmissao"))->value().toDate();
    b.valorDaNota = c.fieldByName(QStringLiteral("ValorDaNota"))->asFloat();
    return b;
}

}  // namespace

office::Sheet planilhaItau(const QList<ConhecimentoItau> &bills)
{
    office::Sheet s;
    s.columns = {{QStringLiteral("Data de Emissao"), 14, QStringLiteral("dd/mm/yyyy")},
                 {QStringLiteral("Conhecimento"), 14, {}},
                 {QStringLiteral("Natureza"), 24, {}},
                 {QStringLiteral("Cidade de Origem"), 24, {}},
                 {QStringLiteral("Uf de Origem"), 8, {}},
                 {QStringLiteral("Cidade Destino"), 24, {}},
                 {QStringLiteral("Uf Destino"), 8, {}},
                 {QStringLiteral("Valor da Mercadoria"), 16, QStringLiteral("0.00")}};
    // The values follow the order of s.columns, so a column added or moved there has to move here
    // too. Date and amount stay typed instead of becoming text, which leaves their look to the
    // column's mask.
    for (const ConhecimentoItau &b : bills)
        s.rows << QList<QVariant>{b.emissao,        b.conhecimento.trimmed(), b.natureza.trimmed(), b.cidadeOrigem.trimmed(), b.ufOrigem.trimmed(),
                                  b.cidadeDestino.trimmed(), b.ufDestino.trimmed(), b.valorDaNota};
    return s;
}

QString registroCitnet(const ConhecimentoItau &b, const ApoliceItau &a, double percentual)
{
    // The policy pieces are cut to at most 2, 2, 7 and 3 characters. The mask gives 14 digits, a
    // separator and 2 decimals, 17 characters in all: goods of 1000.00 at 50 percent are 1000 /
    // 100 * 50 = 500, written with eleven zeros in front.
    return a.cia.left(2) + a.ramo.left(2) + a.numero.left(7) + a.subGrupo.left(3) + QStringLiteral("UC") + b.conhecimento.trimmed() +
           b.ufOrigem.trimmed() + b.ufDestino.trimmed() + QStringLiteral("AAA9999") + b.emissao.toString(QStringLiteral("ddMMyyyy")) +
           text::formatFloat(u"00000000000000.00", b.valorDaNota / 100.0 * percentual).left(17) + QStringLiteral("NNS");
}

// The workbook ------------------------------------------------------------------------------------

TForm_ItauSeguros::TForm_ItauSeguros(remote::ConnectionBroker *licenca, QWidget *parent, const QDate &hoje)
    : TelaDeExportacao(declaracaoItau("Form_ItauSeguros", "Geração de Planilha Excel -> Seguradora Itaú Seguros", "Gerar Arquivo Excel", hoje),
                       shell::brokerDaTela(licenca, QStringLiteral("Licenca")), parent)
{
    ClientDataSet_Conhecimento = registers::novoDataSet(this, "ClientDataSet_Conhecimento", operacional(), QStringLiteral("DataSetProvider_Geral"));
    // no count on this screen: its label goes with the edit
    Edit_QtdeRegistros->setVisible(false);
    // The label is reached by its text, compared with the declaration's own caption, so changing
    // that caption does not break the match.
    for (QLabel *l : findChildren<QLabel *>())
        if (l->text() == declaracao().rotuloDaQuantidade)
            l->setVisible(false);
}

QString TForm_ItauSeguros::planilha() { return QStringLiteral("C:\\Carrovelox 3.0\\ItauSeguros.xlsx"); }

void TForm_ItauSeguros::gera()
{
    ExecucaoDaExportacao::Passos p;
    p.espera = Pesquisando;
    p.semMovimento = SemRegistros;
    p.seleciona = [this] {
        frame::abreSelecao(ClientDataSet_Conhecimento, consulta::ConhecimentosItau, selecaoItau(*this));
        return ClientDataSet_Conhecimento->recordCount();
    };
    // Filled by escreve and read after executa returns, hence declared outside the lambdas. It
    // stays empty unless the writing step was reached.
    QString local;
    p.escreve = [&](ExecucaoDaExportacao &run) {
        QList<ConhecimentoItau> bills;
        data::ClientDataSet *c = ClientDataSet_Conhecimento;
        // One step of progress for each row read; the workbook itself is written in a single call
        // afterwards.
        for (c->first(); !c->eof(); c->next()) {
            bills << conhecimentoItau(*c);
            run.passo();
        }
        local = *frame::caminhoDoArquivo(planilha());
        try {
            // A failed write is turned into ErroDaExportacao, the run's own error type, with a
            // text that names the path as the screen shows it and not the local one.
            office::writeXlsx(local, {planilhaItau(bills)});
        } catch (const office::SpreadsheetError &) {
            // the workbook open in the spreadsheet program: the old one stays as it was
            throw ErroDaExportacao(QStringLiteral("A Planilha ") + planilha() + QStringLiteral(" pode esta aberta!\n") +
                                   QString::fromUtf8("Você precisa primeiro fechar a Planilha para Salvar."));
        }
    };
    if (execucao().executa(p) == ExecucaoDaExportacao::Resultado::Gerado)
        office::openWithDesktop(local);   // a failure to open it is ignored
}

// CITNET ----------------------------------------------------------------------------------------

TForm_ItauCITNET::TForm_ItauCITNET(remote::ConnectionBroker *licenca, QWidget *parent, const QDate &hoje)
    : TelaDeExportacao(
          [&] {
              // The base constructor needs the finished declaration, so the file entry is added
              // inside the initializer by a lambda called on the spot. It runs before the base
              // exists and must not touch members.
              frame::DeclaracaoDaExportacao d = declaracaoItau("Form_ItauCITNET", "Seguradora Itaú Seguros (CITNET)", "Gerar Arquivo", hoje);
              frame::ArquivoDaTela a;
              a.edit = "Edit_Arquivo";
              a.botao = "SpeedButton_Arquivo";
              a.rotulo = QStringLiteral("Arquivo");
              a.somenteLeitura = true;
              d.arquivos = {a};
              return d;
          }(),
          shell::brokerDaTela(licenca, QStringLiteral("Licenca")), parent)
{
    ClientDataSet_Conhecimento = registers::novoDataSet(this, "ClientDataSet_Conhecimento", operacional(), QStringLiteral("DataSetProvider_Geral"));
    // The file name follows from branch and period, see renomeiaCitnet, so there is nothing to
    // browse for and the edit is read-only.
    if (QPushButton *b = findChild<QPushButton *>(QStringLiteral("SpeedButton_Arquivo")))
        b->setVisible(false);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Percentual"), this));
    CurrencyEdit_Percentual = new QDoubleSpinBox(this);
    CurrencyEdit_Percentual->setObjectName(QStringLiteral("CurrencyEdit_Percentual"));
    // Whole percentages from 0 to 100. The start value 0 makes every amount in the file zero until
    // the user enters another.
    CurrencyEdit_Percentual->setDecimals(0);
    CurrencyEdit_Percentual->setRange(0, 100);
    CurrencyEdit_Percentual->setValue(0);
    linha->addWidget(CurrencyEdit_Percentual);
    linha->addStretch(1);
    opcoes()->addLayout(linha);
    // The name depends on the branch and both dates, so a change to any of the three rebuilds it.
    connect(ComboBox_Filial, &QComboBox::currentIndexChanged, this, [this] { renomeiaCitnet(); });
    for (QDateEdit *d : {DateTimePicker_Inicio, DateTimePicker_Fim})
        connect(d, &QDateEdit::dateChanged, this, [this] { renomeiaCitnet(); });
    // The connections above only catch later changes; this call builds the name for the values the
    // screen opens with.
    renomeiaCitnet();
}

void TForm_ItauCITNET::renomeiaCitnet()
{
    // Both ends of the period are written day first, as ddMMyyyy, without separators, since
    // slashes cannot stand in a file name.
    edit("Edit_Arquivo")->setText(QStringLiteral("C:\\Carrovelox 3.0\\Seguro_Itau_Filial_") + frame::pedacoDoNome(filial()) + u'_' +
                                  inicio().toString(QStringLiteral("ddMMyyyy")) + QStringLiteral("_ate_") +
                                  fim().toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".TXT"));
}

void TForm_ItauCITNET::gera()
{
    ExecucaoDaExportacao::Passos p;
    p.espera = Pesquisando;
    p.semMovimento = SemRegistros;
    // Filled by seleciona and used by escreve, so the text is written from these copies and not
    // from the data set.
    QList<ConhecimentoItau> bills;
    QString caminho;
    p.seleciona = [&] {
        // Resolved once, before any query, and kept for escreve.
        caminho = this->caminho("Edit_Arquivo");
        // the payers one installation declares elsewhere
        QSet<QString> excluidos;
        // Only for an installation that this test singles out. It must then have the list: a blank
        // one ends the run with an error before the bills are queried, instead of exporting payers
        // that should be left out.
        if (instalacao::citnetSemPagadoresDaInstalacao(instalacao::nome(shell::Config()))) {
            const char *chave = instalacao::chave::PagadoresForaDoCitnet;
            const QString lista = shell::dadoDaInstalacao(chave);
            if (lista.trimmed().isEmpty())
                throw ErroDaExportacao(instalacao::faltaDadoDaInstalacao(chave));
            // Entries are separated by semicolons. They pass through SoNumeros just as the payer
            // of each row does below, so the two compare in the same form; an entry with nothing
            // left is dropped.
            for (const QString &c : lista.split(u';', Qt::SkipEmptyParts))
                if (!shell::SoNumeros(c).isEmpty())
                    excluidos << shell::SoNumeros(c);
        }
        data::Params x = selecaoItau(*this);
        x << consulta::texto("Servico", QStringLiteral("01"));
        frame::abreSelecao(ClientDataSet_Conhecimento, consulta::ConhecimentosCitnet, x);
        data::ClientDataSet *c = ClientDataSet_Conhecimento;
        for (c->first(); !c->eof(); c->next())
            if (!excluidos.contains(shell::SoNumeros(c->fieldByName(QStringLiteral("CnpjResponsavelPeloFrete"))->asString())))
                bills << conhecimentoItau(*c);
        c->close();
        // Counted after the exclusion: 10 rows with 3 of excluded payers give 7, and a period with
        // only excluded payers counts as 0.
        return int(bills.size());
    };
    p.escreve = [&](ExecucaoDaExportacao &run) {
        ApoliceItau a;
        // The policy is read before the file is opened, so a failing query leaves no file begun.
        // Without a row, a keeps its empty pieces and the lines start at UC.
        run.seleciona(QStringLiteral("Aguarde! Gerando o Arquivo para a Seguradora."), [&] {
            frame::abreSelecao(ClientDataSet_Geral, consulta::ApoliceItauDaFilial, {consulta::texto("Filial", filial())});
            if (!ClientDataSet_Geral->isEmpty()) {
                const auto t = [this](const char *n) { return ClientDataSet_Geral->fieldByName(QLatin1String(n))->asString(); };
                a = ApoliceItau{t("CiaSeguradoraItau"), t("RamoDaApoliceItau"), t("NumeroDaApoliceItau"), t("SubGrupoDaApolice")};
            }
            ClientDataSet_Geral->close();
        });
        // the installation folder is not made here: a missing one stops the run naming it
        const int f = run.arquivo(caminho, false);
        // Read once, so all lines of the file use the same percentage.
        const double percentual = CurrencyEdit_Percentual->value();
        for (const ConhecimentoItau &b : bills) {
            run.linha(f, registroCitnet(b, a, percentual));
            run.passo();
        }
    };
    p.mensagemFinal = [this] { return QStringLiteral("Arquivo Gerado na Pasta ") + edit("Edit_Arquivo")->text(); };
    execucao().executa(p);
}

void registraTelasDaItau()
{
    // The factories rely on the constructors' defaults: null broker, null parent and an invalid
    // QDate as hoje.
    ui::registerScreen(QStringLiteral("TForm_ItauSeguros"), [] { return new TForm_ItauSeguros; });
    ui::registerScreen(QStringLiteral("TForm_ItauCITNET"), [] { return new TForm_ItauCITNET; });
}

}  // namespace cv::exports::seguradoras
