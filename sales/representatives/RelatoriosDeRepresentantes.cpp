#include "sales/representatives/RelatoriosDeRepresentantes.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/Report.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "sales/campaigns/ApoioDasTelas.h"
#include "sales/representatives/ApoioDosRepresentantes.h"
#include "sales/representatives/Consultas.h"
#include "shell/Config.h"
#include "shell/Impressao.h"
#include "shell/PainelDePesquisa.h"
#include "shell/Processa.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::sales {

namespace {

namespace rsql = representantes;
using data::ClientDataSet;
using data::Param;

QString re(const char *t) { return QString::fromUtf8(t); }
QString textoDe(const ClientDataSet *ds, const char *nome) { return textoDoCampo(ds, nome); }
QVariant valorDe(const ClientDataSet *ds, const char *nome)
{
    const data::Field *f = ds->findField(QLatin1String(nome));
    return f ? f->value() : QVariant();
}
QString dia(const QDate &d) { return d.toString(re("dd/MM/yyyy")); }

constexpr int kPrimeiraDoRanking = 7, kUltimaDoRanking = 60;
const QString kTracos80(80, u'-');

} // namespace

// ---- the ranking

void calculaPercentuais(QList<LinhaDoRanking> &linhas)
{
    double total = 0;
    for (const LinhaDoRanking &l : linhas)
        total += l.frete;
    for (LinhaDoRanking &l : linhas)
        l.percentual = text::formatFloat(u"0.00", total == 0 ? 0.0 : l.frete * 100.0 / total).left(5);
}

print::TextSettings configuracaoDoRanking()
{
    print::TextSettings s = print::previewedReport(print::Pitch::S10cpp, 66, 80, re("Ranking dos Representantes"));
    s.printer = print::PrinterModel::Epson;
    s.port = re("LPT1");
    return s;
}

void imprimeRanking(print::TextJob &job, const QList<LinhaDoRanking> &linhas, const QDate &inicio, const QDate &fim, const QDate &hoje)
{
    const auto cabecalho = [&] {
        job.print(1, 1, dia(hoje));
        job.printCentered(1, 40, re("Ranking dos Representantes"));
        job.printRight(1, 80, re("Pagina:  ") + QString::number(job.currentPage()), print::RightEdge::EndsAt);
        job.printCentered(3, 40, re("De: ") + dia(inicio) + re("  Ate: ") + dia(fim));
        job.print(4, 1, kTracos80);
        job.print(5, 1, re("Representante"));
        job.printRight(5, 50, re("Conhe."), print::RightEdge::EndsAt);
        job.printRight(5, 70, re("Frete"), print::RightEdge::EndsAt);
        job.printRight(5, 80, re("%"), print::RightEdge::EndsAt);
        job.print(6, 1, kTracos80);
    };
    cabecalho();
    int linha = kPrimeiraDoRanking;
    double total = 0;
    for (const LinhaDoRanking &l : linhas) {
        if (linha > kUltimaDoRanking) {
            job.newPage();
            cabecalho();
            linha = kPrimeiraDoRanking;
        }
        job.print(linha, 1, l.razaoSocial.trimmed());
        job.printRight(linha, 50, QString::number(l.conhecimentos), print::RightEdge::EndsAt);
        job.printRight(linha, 70, text::formatFloat(u"###,###0.00", l.frete), print::RightEdge::EndsAt);
        job.printRight(linha, 80, l.percentual, print::RightEdge::EndsAt);
        total += l.frete;
        ++linha;
    }
    job.print(linha, 1, kTracos80);
    job.print(linha + 1, 1, u' ' + QString::number(linhas.size()) + re(" Representante(s)."));
    job.printRight(linha + 1, 70, text::formatFloat(u"###,###0.00", total), print::RightEdge::EndsAt);
}

TForm_Representate_Ranking::TForm_Representate_Ranking(remote::ConnectionBroker *comercial, QWidget *parent)
    : TelaDeRelatorio(QLatin1String(rsql::TelaRanking), re("Ranking dos Representates"), parent, {re("Ajuda")}, re("Impremir")),
      m_comercial(registers::conexao(comercial, registers::Servidor::Comercial))
{
    ClientDataSet_Ranking = registers::novoDataSet(this, "ClientDataSet_Ranking", m_comercial, re("DataSetProvider_Geral"));
    painel = periodoDoRelatorio(this, criterios(), m_comercial, "DateEdit_DataInicial", "DateEdit_DataFinal", re("Data Inicial"), re("Data Final"));
}

QList<LinhaDoRanking> TForm_Representate_Ranking::Linhas()
{
    QList<LinhaDoRanking> out;
    if (!abre(ClientDataSet_Ranking, QLatin1String(rsql::RankingDosRepresentantes),
              shell::parametrosDoPeriodo(painel->inicio->date(), painel->fim->date(), re("DataInicial"), re("DataFinal")),
              re("Aguarde! Pesquisando Movimento")))
        return out;
    ClientDataSet *d = ClientDataSet_Ranking;
    if (d->isEmpty()) {
        semResultado(re(MsgSemMovimentoNoPeriodo));
        return out;
    }
    for (d->first(); !d->eof(); d->next())
        out << LinhaDoRanking{textoDe(d, "CnpjRepresentante"), textoDe(d, "RazaoSocial"), valorDe(d, "Frete").toDouble(),
                              valorDe(d, "Conhecimentos").toInt(), QString()};
    d->first();
    calculaPercentuais(out);
    return out;
}

void TForm_Representate_Ranking::Imprimir()
{
    const QList<LinhaDoRanking> linhas = Linhas();
    if (linhas.isEmpty())
        return;
    print::TextJob job(configuracaoDoRanking());
    job.open();
    if (!job.setup()) {
        job.abandon();
        return;
    }
    imprimeRanking(job, linhas, painel->inicio->date(), painel->fim->date(), QDate::currentDate());
    job.close();
}

// ---- the shipments

namespace {

// Letter portrait in millimetres: column step 1, line step 4, Courier New 8.
constexpr int kUltimaDosEmbarques = 64;

QString mascara(const char *m, double v) { return text::formatFloat(QString::fromLatin1(m), v); }

struct FolhaDosEmbarques {
    print::PageDocument doc;
    std::unique_ptr<print::Canvas> canvas;
    shell::TImpressao imp;
    int linha = 1;
    explicit FolhaDosEmbarques()
    {
        doc.setup = print::PageSetup::letter();
        doc.setup.marginsMm = {0, 0, 0, 0};
        doc.setup.title = re("Relatório de Embarques Representante/Representadas");
        canvas = std::make_unique<print::Canvas>(doc);
        imp.DefineSistema(canvas.get());
        imp.DefineFonte(re("Courier New"));
        imp.DefineTamanhoDaFonte(8);
    }
    void regua()
    {
        imp.LinhaHorizontal(false, linha * 4.0 - 1.5, 8, 208);
        ++linha;
    }
    // the numbers of an invoice or a total, right-aligned in their columns
    void numeros(int volumes, double peso, double valor)
    {
        imp.Imprime(mascara("###,###", peso).rightJustified(7), linha, 124);
        imp.Imprime(mascara("###,###", volumes).rightJustified(7), linha, 138);
        imp.Imprime(mascara("###,##0.00", valor).rightJustified(10), linha, 152);
    }
};

} // namespace

print::PageDocument paginasDosEmbarques(const QList<EmbarqueDoRepresentante> &embarques, const OpcoesDosEmbarques &o)
{
    FolhaDosEmbarques f;
    shell::TImpressao &imp = f.imp;
    const auto cabecalho = [&](const EmbarqueDoRepresentante &e) {
        f.linha = 2;
        imp.Imprime(o.agora.toString(re("dd/MM/yyyy hh:mm:ss")), f.linha, 8);
        imp.ImprimeNegrito(re("Relatório de Embarques Representante"), f.linha, 80);
        f.canvas->line(80, f.linha * 4.0 + 0.6, 140, f.linha * 4.0 + 0.6);
        ++f.linha;
        imp.Imprime(re("Periodo Pedido:") + dia(o.inicio) + re(" Até ") + dia(o.fim), f.linha++, 8);
        imp.ImprimeNegrito(re("Representante ") + e.representante, f.linha, 8);
        imp.ImprimeNegrito(re("Cgc/Cpf ") + e.cnpj, f.linha++, 150);
        imp.Imprime(re("Endereco: ") + QStringList{e.tipoDeEndereco, e.endereco, e.numero, e.bairro}.join(re("  ")), f.linha++, 8);
        imp.Imprime(re("End. Completo.: ") + e.cidade + re("  ") + e.uf + re("  Cep ") + e.cep, f.linha++, 8);
        f.regua();
        imp.ImprimeNegrito(re("Data"), f.linha, 8);
        imp.ImprimeNegrito(re("Remetente"), f.linha, 26);
        imp.ImprimeNegrito(re("Destinatario"), f.linha, 53);
        imp.ImprimeNegrito(re("Conhec."), f.linha, 80);
        imp.ImprimeNegrito(re("N Fiscal"), f.linha, 102);
        imp.ImprimeNegrito(re("Peso"), f.linha, 127);
        imp.ImprimeNegrito(re("Quant."), f.linha, 138);
        imp.ImprimeNegrito(re("Vl. Merc."), f.linha, 154);
        if (o.imprimeEntrega)
            imp.ImprimeNegrito(re("Entrega"), f.linha, 172);
        imp.ImprimeNegrito(re("B.O"), f.linha, 192);
        ++f.linha;
        f.regua();
    };
    // a bill's lines stay on one page: past the page the group goes on without its header
    const auto cabe = [&](int linhas) {
        if (f.linha + linhas - 1 <= kUltimaDosEmbarques)
            return;
        imp.NovaPagina();
        f.linha = 2;
    };
    int quantos = 0, volumes = 0;
    double peso = 0, valor = 0;
    const auto rodape = [&] {
        cabe(12);
        f.regua();
        imp.Imprime(re("CARO REPRESENTANTE : Indique a Fendral no Frete Cif e Fob  e Usufrua dos Nossos  Serviços:   "), f.linha++, 8);
        for (const char *l : {"-  Amostras e mostruários com frete cortesia;", "-  Informações dos embarques de suas representadas;",
                              "-  Salão de Festas e futebol de salão na Fendral;", "-  Toda nossa Estrutura para Servi-lo;",
                              "                Atenciosamente"})
            imp.Imprime(re(l), f.linha++, 8);
        f.regua();
        imp.Imprime(re("Fone: ") + o.foneDaFilial, f.linha++, 8);
        imp.ImprimeNegrito(re("Totais    Conhecimento:     ") + mascara("###,###", quantos), f.linha, 8);
        f.numeros(volumes, peso, valor);
        ++f.linha;
    };
    QString grupo;
    for (int i = 0; i < embarques.size(); ++i) {
        const EmbarqueDoRepresentante &e = embarques[i];
        if (i == 0 || e.cnpj != grupo) {
            if (i > 0) {
                rodape();
                imp.NovaPagina();
            }
            quantos = volumes = 0;
            peso = valor = 0;
            grupo = e.cnpj;
            cabecalho(e);
        }
        cabe(std::max<int>(1, int(e.notas.size())));
        ++quantos;
        imp.Imprime(e.emissao.date().toString(re("dd/MM/yyyy")), f.linha, 8);
        imp.Imprime(e.remetente.left(15), f.linha, 26);
        imp.Imprime(e.destinatario.left(15), f.linha, 53);
        imp.Imprime(e.conhecimento, f.linha, 80);
        const NotaDoEmbarque primeira = e.notas.value(0);
        imp.Imprime(primeira.notaFiscal, f.linha, 102);
        f.numeros(primeira.volumes, primeira.peso, primeira.valorDaNota);
        if (o.imprimeEntrega && e.entrega.isValid())
            imp.Imprime(e.entrega.date().toString(re("dd/MM/yyyy")), f.linha, 172);
        imp.Imprime(e.ocorrencia, f.linha, 192);
        ++f.linha;
        // the further invoices, each once: the first stood on the bill's line
        for (int n = 1; n < e.notas.size(); ++n) {
            imp.Imprime(e.notas[n].notaFiscal, f.linha, 102);
            f.numeros(e.notas[n].volumes, e.notas[n].peso, e.notas[n].valorDaNota);
            ++f.linha;
        }
        for (const NotaDoEmbarque &n : e.notas) {
            volumes += n.volumes;
            peso += n.peso;
            valor += n.valorDaNota;
        }
    }
    if (!embarques.isEmpty())
        rodape();
    imp.DefineSistema(nullptr);
    f.canvas.reset();
    return std::move(f.doc);
}

TForm_Conhecimento_Representante_Relatorio::TForm_Conhecimento_Representante_Relatorio(remote::ConnectionBroker *comercial,
                                                                                       data::ClientDataSet *embarques, QObject *parent)
    : QObject(parent), m_comercial(comercial), m_embarques(embarques)
{
    setObjectName(re("Form_Conhecimento_Representante_Relatorio"));
}

QList<EmbarqueDoRepresentante> TForm_Conhecimento_Representante_Relatorio::Embarques() const
{
    QList<EmbarqueDoRepresentante> out;
    ClientDataSet *d = m_embarques;
    for (d->first(); !d->eof(); d->next()) {
        EmbarqueDoRepresentante e;
        e.cnpj = textoDe(d, "Cnpj");
        e.representante = textoDe(d, "RazaoSocialRepresentante");
        e.tipoDeEndereco = textoDe(d, "TipoDeEndereco");
        e.endereco = textoDe(d, "Endereco");
        e.numero = textoDe(d, "Numero");
        e.bairro = textoDe(d, "Bairro");
        e.cidade = textoDe(d, "Cidade");
        e.uf = textoDe(d, "Uf");
        e.cep = textoDe(d, "Cep");
        e.conhecimento = textoDe(d, "Conhecimento");
        e.remetente = textoDe(d, "Remetente");
        e.destinatario = textoDe(d, "Destinatario");
        e.emissao = valorDe(d, "DataDeEmissao").toDateTime();
        e.entrega = valorDe(d, "DataDeEntrega").toDateTime();
        const data::Params k{Param{re("FilialLancamento"), valorDe(d, "FilialLancamento")}, Param{re("Controle"), valorDe(d, "Controle")}};
        for (const data::Row &r : registers::consulta(m_comercial, QLatin1String(rsql::NotasDoConhecimento), k).rows)
            e.notas << NotaDoEmbarque{r.value(2).toString().trimmed(), r.value(3).toInt(), r.value(4).toDouble(), r.value(5).toDouble()};
        const data::DataPacket oc = registers::consulta(m_comercial, QLatin1String(rsql::OcorrenciasDoConhecimento), k);
        if (!oc.rows.isEmpty())
            e.ocorrencia = oc.rows.first().value(0).toString().trimmed();
        out << e;
    }
    d->first();
    return out;
}

TForm_Conhecimento_Representante::TForm_Conhecimento_Representante(remote::ConnectionBroker *comercial, QWidget *parent)
    : TelaDeRelatorio(QLatin1String(rsql::TelaEmbarques), re("Embarques Representante/Representadas"), parent, {}, re("Impressão")),
      m_comercial(registers::conexao(comercial, registers::Servidor::Comercial))
{
    ClientDataSet_Cliente = registers::novoDataSet(this, "ClientDataSet_Cliente", m_comercial, re("DataSetProvider_Geral"));
    ClientDataSet_Embarques = registers::novoDataSet(this, "ClientDataSet_Embarques", m_comercial, re("DataSetProvider_Geral"));
    QFormLayout *f = criterios();
    painel = periodoDoRelatorio(this, f, m_comercial, "DateEdit_DataInicial", "DateEdit_DataFinal", re("Data inicial"), re("Data final"));
    CheckBox_DataDeEntrega = new QCheckBox(re("Imprimir Data de Entrega"), this);
    CheckBox_DataDeEntrega->setObjectName(re("CheckBox_DataDeEntrega"));
    CheckBox_DataDeEntrega->setChecked(true);
    f->addRow(CheckBox_DataDeEntrega);
    auto *opcoes = new QHBoxLayout;
    RadioButton_PorCliente = new QRadioButton(re("Por Cliente"), this);
    RadioButton_PorCliente->setObjectName(re("RadioButton_PorCliente"));
    RadioButton_Todos = new QRadioButton(re("Todos"), this);
    RadioButton_Todos->setObjectName(re("RadioButton_Todos"));
    auto *grupo = new QButtonGroup(this);
    grupo->addButton(RadioButton_PorCliente);
    grupo->addButton(RadioButton_Todos);
    RadioButton_PorCliente->setChecked(true);
    opcoes->addWidget(RadioButton_PorCliente);
    opcoes->addWidget(RadioButton_Todos);
    opcoes->addStretch();
    f->addRow(re("Relatorio"), opcoes);

    Panel_Cliente = new QWidget(this);
    Panel_Cliente->setObjectName(re("Panel_Cliente"));
    auto *pc = new QVBoxLayout(Panel_Cliente);
    pc->setContentsMargins(0, 0, 0, 0);
    auto *busca = new QHBoxLayout;
    ComboBox_TipoDePesquisa = new QComboBox(Panel_Cliente);
    ComboBox_TipoDePesquisa->setObjectName(re("ComboBox_TipoDePesquisa"));
    ComboBox_TipoDePesquisa->addItems({re("Fantasia"), re("Razão Social"), re("Cnpj/Cpf")});
    Edit_Cliente = new ui::MaskEdit(Panel_Cliente);
    Edit_Cliente->setObjectName(re("Edit_Cliente"));
    Edit_Cliente->setUpperCase(true);
    busca->addWidget(ComboBox_TipoDePesquisa);
    busca->addWidget(new QLabel(re("Cliente"), Panel_Cliente));
    busca->addWidget(Edit_Cliente, 1);
    pc->addLayout(busca);
    DBGrid_Cliente = registers::novaGrade(Panel_Cliente, "DBGrid_Cliente", ClientDataSet_Cliente,
                                          {{re("Cnpj"), re("Cnpj"), 140, {}}, {re("Fantasia"), re("Fantasia"), 200, {}},
                                           {re("Endereco"), re("Endereço"), 260, {}}},
                                          registers::LinhaAtual::PelaSelecao);
    DBGrid_Cliente->setMinimumHeight(160);
    pc->addWidget(DBGrid_Cliente, 1);
    f->addRow(Panel_Cliente);
    resize(760, 460);

    connect(ComboBox_TipoDePesquisa, &QComboBox::currentIndexChanged, this, &TForm_Conhecimento_Representante::TipoDePesquisaChange);
    connect(RadioButton_PorCliente, &QRadioButton::toggled, this, &TForm_Conhecimento_Representante::RelatorioChange);
    ui::onFieldExit(Edit_Cliente, [this] { PesquisaCliente(); });
}

void TForm_Conhecimento_Representante::TipoDePesquisaChange()
{
    Edit_Cliente->setEditMask(ComboBox_TipoDePesquisa->currentIndex() == 2 ? re("99.999.999/9999-99;1;_") : QString());
    Edit_Cliente->setValue(QString());
}

void TForm_Conhecimento_Representante::RelatorioChange() { Panel_Cliente->setVisible(RadioButton_PorCliente->isChecked()); }

void TForm_Conhecimento_Representante::PesquisaCliente()
{
    const QString texto = Edit_Cliente->value().trimmed();
    if (texto.isEmpty() || texto == re(".   .   /    -"))
        return;
    QString sql = re("Select Cnpj,Fantasia,RazaoSocial,TipoDeEndereco,Endereco,Numero from Cliente ");
    data::Params p;
    switch (ComboBox_TipoDePesquisa->currentIndex()) {
    case 0:
        sql += re(" where Fantasia Like :Fantasia");
        p << Param{re("Fantasia"), texto + u'%'};
        break;
    case 1:
        sql += re(" where RazaoSocial Like :RazaoSocial");
        p << Param{re("RazaoSocial"), texto + u'%'};
        break;
    default:
        sql += re(" where Cnpj=:Cnpj");
        p << Param{re("Cnpj"), texto};
        break;
    }
    if (!abre(ClientDataSet_Cliente, sql, p, re("Aguarde! Pesquisando Clientes")))
        return;
    if (ClientDataSet_Cliente->isEmpty())
        ui::showMessage(re(MsgClienteNaoCadastrado));
}

std::optional<print::PageDocument> TForm_Conhecimento_Representante::MontaRelatorio()
{
    const bool porCliente = RadioButton_PorCliente->isChecked();
    QString cnpj;
    if (porCliente) {
        if (!ClientDataSet_Cliente->active() || ClientDataSet_Cliente->isEmpty()) {
            ui::showMessage(re(MsgSelecioneUmCliente));
            return std::nullopt;
        }
        cnpj = textoDe(ClientDataSet_Cliente, "Cnpj");
        const data::DataPacket ehRep =
            registers::consulta(m_comercial, QLatin1String(rsql::EhRepresentante), {Param{re("CnpjRepresentante"), cnpj}});
        if (ehRep.rows.isEmpty() || ehRep.rows.first().value(0).toInt() == 0) {
            ui::showMessage(re("O Cliente ") + textoDe(ClientDataSet_Cliente, "RazaoSocial") + u'\r'
                            + re(" não esta Cadastrado no Sistema como Representante..."));
            return std::nullopt;
        }
    }
    data::Params p = shell::parametrosDoPeriodo(painel->inicio->date(), painel->fim->date(), re("DataInicial"), re("DataFinal"));
    if (porCliente)
        p << Param{re("CnpjRepresentante"), cnpj};
    if (!abre(ClientDataSet_Embarques, QLatin1String(porCliente ? rsql::EmbarquesDeUm : rsql::EmbarquesDeTodos), p,
              re("Aguarde! Pesquisando Embarques")))
        return std::nullopt;
    if (ClientDataSet_Embarques->isEmpty()) {
        semResultado(re(MsgSemMovimentoNosDados));
        return std::nullopt;
    }
    OpcoesDosEmbarques o;
    o.inicio = painel->inicio->date();
    o.fim = painel->fim->date();
    o.imprimeEntrega = CheckBox_DataDeEntrega->isChecked();
    o.agora = QDateTime::currentDateTime();
    const data::DataPacket fone =
        registers::consulta(m_comercial, re("Select Fone from FILIAL where Filial=:P0"), {Param{re("P0"), shell::Config().Filial}});
    if (!fone.rows.isEmpty())
        o.foneDaFilial = fone.rows.first().value(0).toString().trimmed();
    TForm_Conhecimento_Representante_Relatorio relatorio(m_comercial, ClientDataSet_Embarques);
    print::PageDocument doc = paginasDosEmbarques(relatorio.Embarques(), o);
    ClientDataSet_Embarques->close();
    return doc;
}

void registraRelatoriosDeRepresentantes()
{
    ui::registerScreen(re("TForm_Conhecimento_Representante"), [] { return new TForm_Conhecimento_Representante; });
    ui::registerScreen(re("TForm_Representate_Ranking"), [] { return new TForm_Representate_Ranking; });
}

} // namespace cv::sales
