/*
 * Reads a campaign from the remote database and lays it out as a paged text report, then previews
 * it, writes it to a text file or leaves its store rows for a spreadsheet. ImprimirRelatorio
 * drives a run: it picks the form from the screen, leDados fills the header and the row lists, and
 * montaRelatorioDeCampanha turns them into pages through CorpoDoRelatorio, which tracks the
 * current line and page. The finished job is then either closed for preview and printing or handed
 * to gravaRelatorioDeCampanha. AbrirComExcel works from the rows and campaign code that an earlier
 * by-vehicle run kept in the form, so it needs such a run first.
 */
#include "sales/campaigns/RelatorioDeCampanha.h"

#include "platform/data/ClientDataSet.h"
#include "platform/office/Spreadsheet.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextFile.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "sales/Instalacao.h"
#include "sales/campaigns/Consultas.h"
#include "sales/campaigns/Textos.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace cv::sales {

using data::Param;
namespace sql = consultas;
using Forma = FormaDoRelatorioDeCampanha;

namespace {

constexpr int ColunasDoRelatorio = 132, UltimaDoCorpo = 60;
const QString kReguaDoRelatorio(ColunasDoRelatorio, u'-');

// Line cursor over a TextJob. Callers take the line from linha(), print on it as often as they
// need, then call avanca(); nothing else moves the cursor within a page. cabecalho() has to be
// called once before the first body line, because it numbers the page and sets where the body
// begins.
class CorpoDoRelatorio {
public:
    CorpoDoRelatorio(print::TextJob &job, Forma forma, const CabecalhoDoRelatorioDeCampanha &c) : m_job(job), m_forma(forma), m_c(c) {}

    void cabecalho()
    {
        // Counted here and not in novaPagina(), since the first page gets its header without a
        // page break; m_pagina starts at 0, so that page prints as 001.
        ++m_pagina;
        m_job.print(1, 40, u8("RELATÓRIO DE CAMPANHA Nº ") + m_c.codigoDigitado, print::Bold);
        if (!m_c.firma.isEmpty())
            m_job.print(1, 1, m_c.firma, print::Bold);
        m_job.print(1, 99, u8("PAGINA................: "), print::Bold);
        m_job.print(1, 130, QStringLiteral("%1").arg(m_pagina, 3, 10, QLatin1Char('0')), print::Bold);
        m_job.print(2, 1, m_c.enderecoDaFilial);
        // Cut to 60 characters, the description ends at column 89 at the latest and stays clear of
        // the block that starts at column 99.
        m_job.print(2, 30, m_c.descricao.left(60), print::Bold);
        m_job.print(2, 99, u8("CAMPANHA   No.........: "));
        m_job.print(2, 123, m_c.campanha, print::Bold);
        m_job.print(3, 1, m_c.cidadeDaFilial);
        m_job.print(3, 40, u8("BANDEIRA -> ") + m_c.bandeira, print::Bold);
        m_job.print(3, 99, u8("EMISSAO...............: ") + text::dateToStr(m_c.emissao));
        m_job.print(4, 1, kReguaDoRelatorio, print::Bold);
        if (m_forma == Forma::Acompanhamento) {
            m_job.print(5, 1, u8("VEÍCULO    MOTORISTA                    R.E         SAIDA            TELEFONE"), print::Bold);
            m_job.print(6, 1, u8("           LOJA        NOME DA LOJA                 CIDADE           UF       RECEBEDOR            CARGO           "
                                 "ENTREGA      HORA"),
                        print::Bold);
            m_job.print(7, 1, kReguaDoRelatorio, print::Bold);
            m_linha = 8;
        } else {
            m_job.print(5, 1, u8("VEÍCULO    MOTORISTA                    R.E         SAIDA        LOJA        NOME DA LOJA                CIDADE          "
                                 "         UF"),
                        print::Bold);
            m_job.print(6, 1, kReguaDoRelatorio, print::Bold);
            m_linha = 7;
        }
    }
    // The line the next write goes to, on a new page once the body passed line 60.
    int linha()
    {
        if (m_linha > UltimaDoCorpo)
            novaPagina();
        return m_linha;
    }
    void avanca() { ++m_linha; }
    void novaPagina()
    {
        m_job.newPage();
        cabecalho();
    }
    // Takes its line through linha() like any row, so a rule that finds the page full is printed
    // at the top of the next one.
    void regua()
    {
        m_job.print(linha(), 1, kReguaDoRelatorio, print::Bold);
        avanca();
    }
    // Number, name, city and state of a store where the plain and by-store forms print it.
    void lojaLarga(int l, const QString &loja, const QString &fantasia, const QString &cidade, const QString &uf)
    {
        // The cuts keep the fields apart: the name fills at most columns 78 to 97, the city 106 to
        // 127, and the state starts at 131. Only the by-store form sets the store number in bold.
        m_job.print(l, 66, loja, m_forma == Forma::PorLoja ? print::Bold : 0);
        m_job.print(l, 78, fantasia.left(20));
        m_job.print(l, 106, cidade.left(22));
        m_job.print(l, 131, uf);
    }
    // The narrower layout of the follow-up form: everything ends before column 79, where the
    // delivery fields begin. The city gets 16 characters here, columns 53 to 68, against 22 in
    // lojaLarga.
    void lojaEstreita(int l, const QString &loja, const QString &fantasia, const QString &cidade, const QString &uf)
    {
        m_job.print(l, 12, loja);
        m_job.print(l, 24, fantasia.left(20));
        m_job.print(l, 53, cidade.left(16));
        m_job.print(l, 70, uf);
    }
    void veiculo(int l, const QString &placa, const QString &motorista, const QString &relacao, const QDateTime &emissao, int estilo = 0)
    {
        m_job.print(l, 1, placa, estilo);
        m_job.print(l, 12, motorista.left(23), estilo);
        m_job.print(l, 41, relacao, estilo);
        m_job.print(l, 53, text::dateTimeToStr(emissao), estilo);
    }
    print::TextJob &job() { return m_job; }

private:
    // The job and the header are held by reference, so both must outlive this object;
    // montaRelatorioDeCampanha keeps it as a local for that span.
    print::TextJob &m_job;
    Forma m_forma;
    const CabecalhoDoRelatorioDeCampanha &m_c;
    int m_pagina = 0, m_linha = 7;
};

// At most 33 characters, 15 + 3 + 15. In the by-vehicle form, with "TEL: " before it, the text
// ends at column 38, well short of the store at 66.
QString telefones(const RelacaoDaCampanha &r) { return r.telefone.left(15) + u8(" - ") + r.celular.left(15); }

} // namespace

// The form decides which list is read: `porLoja` for the by-store form, `porVeiculo` for the other
// two, so the list not in use may be empty. The job must already be open, and it is left open for
// the caller to close or save.
void montaRelatorioDeCampanha(print::TextJob &job, Forma forma, const CabecalhoDoRelatorioDeCampanha &cabecalho,
                              const QList<SaidaDaCampanha> &porLoja, const QList<RelacaoDaCampanha> &porVeiculo,
                              const QList<LojaAguardando> &aguardando, bool soDaCampanha)
{
    CorpoDoRelatorio c(job, forma, cabecalho);
    c.cabecalho();
    if (forma == Forma::PorLoja) {
        for (const SaidaDaCampanha &s : porLoja) {
            const int l = c.linha();
            c.veiculo(l, s.placa, s.motorista, s.relacao, s.emissao);
            c.lojaLarga(l, s.loja, s.fantasia, s.cidade, s.uf);
            c.avanca();
        }
        // The by-store form draws one rule after all its rows, while the by-vehicle forms draw one
        // after each delivery list.
        c.regua();
    } else {
        for (const RelacaoDaCampanha &r : porVeiculo) {
            // The stores are filtered before anything is printed because the layout depends on how
            // many remain. A delivery list left with none still prints its vehicle and phones.
            QList<LojaDaSaida> lojas;
            for (const LojaDaSaida &l : r.lojas)
                if (!soDaCampanha || l.campanha == cabecalho.campanha)
                    lojas << l;
            if (forma == Forma::PorVeiculo) {
                c.veiculo(c.linha(), r.placa, r.motorista, r.relacao, r.emissao);
                c.avanca();
                // the phones share their line with the list's first store
                const int tel = c.linha();
                job.print(tel, 1, u8("TEL: ") + telefones(r));
                for (qsizetype i = 0; i < lojas.size(); ++i) {
                    const int l = i == 0 ? tel : c.linha();
                    c.lojaLarga(l, lojas[i].loja, lojas[i].fantasia, lojas[i].cidade, lojas[i].uf);
                    c.avanca();
                }
                // With no store to share it, the phone line has not been passed yet; without this
                // step the rule would be printed over it.
                if (lojas.isEmpty())
                    c.avanca();
            } else {
                const int l = c.linha();
                c.veiculo(l, r.placa, r.motorista, r.relacao, r.emissao, print::Bold);
                // From column 70 this takes at most 59 characters, 33 for the two phones, 11 for
                // the label and 15 for the number, and so ends by column 128.
                job.print(l, 70, telefones(r) + u8(" Nextel -> ") + r.nextel.left(15), print::Bold);
                c.avanca();
                for (const LojaDaSaida &s : lojas) {
                    const int n = c.linha();
                    c.lojaEstreita(n, s.loja, s.fantasia, s.cidade, s.uf);
                    // A store without a recorded delivery gets blanks to fill in, in the columns
                    // that otherwise hold the receiver (79), the post (100), the date (116) and
                    // the time.
                    if (!s.entregue) {
                        job.print(n, 79, u8("____________________ _______________ ____/____ ___:___"));
                    } else {
                        job.print(n, 79, s.recebedor.left(20));
                        job.print(n, 100, s.cargo.left(15));
                        job.print(n, 116, text::dateTimeToStr(s.dataDeEntrega));
                        job.print(n, 127, s.hora);
                    }
                    c.avanca();
                }
            }
            c.regua();
        }
    }
    if (aguardando.isEmpty())
        return;
    c.novaPagina();
    // The heading takes the first body line of the new page. In the wide forms it ends at column
    // 52, before the store number at 66, so the first store fits on the same line. lojaEstreita
    // starts at column 12 and would print over it, which is why the follow-up form steps down a
    // line first.
    const int titulo = c.linha();
    job.print(titulo, 1, u8("___-____"));
    job.print(titulo, 12, u8("LOJAS QUE AINDA ESTÃO AGUARDANDO EMBARQUE"));
    if (forma == Forma::Acompanhamento)
        c.avanca();
    bool primeira = true;
    for (const LojaAguardando &a : aguardando) {
        // the plain form lists every waiting bill; the others leave out a store already shipped
        if (forma != Forma::PorVeiculo && a.embarques > 0)
            continue;
        if (forma == Forma::Acompanhamento) {
            c.lojaEstreita(c.linha(), a.loja, a.fantasia, a.cidade, a.uf);
        } else {
            c.lojaLarga(primeira ? titulo : c.linha(), a.loja, a.fantasia, a.cidade, a.uf);
        }
        primeira = false;
        c.avanca();
    }
}

print::PlainTextOptions formaDoArquivoDeTexto()
{
    print::PlainTextOptions o;
    o.cutAtEachWrite = true;
    o.columnOrder = true;
    o.fillPages = true;
    o.fillLastPage = false;
    o.formFeed = false;
    return o;
}

TForm_RelatorioDeCampanha::TForm_RelatorioDeCampanha(remote::ConnectionBroker *operacional, QWidget *parent)
    : shell::TelaDeRelatorio(u8("Form_RelatorioDeCampanha"), u8("Relatório de Campanhas"), parent, {u8("Ajuda")}),
      m_operacional(shell::brokerDaTela(operacional, u8("Operacional")))
{
    const auto combo = [this](const char *nome, const QStringList &itens) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(nome));
        c->addItems(itens);
        return c;
    };
    ComboBox_TipoDeRelatorio = combo("ComboBox_TipoDeRelatorio", {u8("Campanha"), u8("Veiculo")});
    criterios()->addRow(u8("Tipo de Relatório"), ComboBox_TipoDeRelatorio);
    Edit_CodigoDaCampanha = new QLineEdit(this);
    Edit_CodigoDaCampanha->setObjectName(u8("Edit_CodigoDaCampanha"));
    // The same ten characters that ImprimirRelatorio passes as the width when it rewrites this
    // field.
    Edit_CodigoDaCampanha->setMaxLength(10);
    Edit_CodigoDaCampanha->setMaximumWidth(120);
    criterios()->addRow(u8("Código da Campanha"), Edit_CodigoDaCampanha);
    ComboBox_QuebraPagina = combo("ComboBox_QuebraPagina", {u8("Placa do Veículo"), u8("Loja")});
    ComboBox_OrdemDeSaida = combo("ComboBox_OrdemDeSaida", {u8("Placa do Veículo"), u8("Loja"), u8("Fantasia"), u8("Nome do Motorista"), u8("Cidade"),
                                                           u8("Relação de Entrega"), u8("Uf"), u8("Saída")});
    auto *quebra = new QHBoxLayout;
    quebra->addWidget(ComboBox_QuebraPagina);
    quebra->addSpacing(16);
    quebra->addWidget(ComboBox_OrdemDeSaida);
    quebra->addStretch(1);
    criterios()->addRow(u8("Quebra Página / Order de Saída"), quebra);
    const auto caixa = [this](const char *nome, const char *texto) {
        auto *c = new QCheckBox(u8(texto), this);
        c->setObjectName(QLatin1String(nome));
        return c;
    };
    CheckBox_Acompanhamento = caixa("CheckBox_Acompanhamento", "Relatório para Acompanhmento");
    // Ticked from the start and with the page break on its first entry, an untouched screen
    // produces the follow-up form.
    CheckBox_Acompanhamento->setChecked(true);
    CheckBox_SalvarEmTxt = caixa("CheckBox_SalvarEmTxt", "Salvar em TXT");
    CheckBox_SomenteLojas = caixa("CheckBox_SomenteLojas", "Somente Lojas desta Campanha");
    auto *opcoes = new QHBoxLayout;
    opcoes->addWidget(CheckBox_Acompanhamento);
    opcoes->addWidget(CheckBox_SalvarEmTxt);
    opcoes->addWidget(CheckBox_SomenteLojas);
    opcoes->addStretch(1);
    criterios()->addRow(QString(), opcoes);
    Button_Configurar = registers::novoBotao(this, "Button_Configurar", u8("Configurar"));
    Button_AbrirComExcel = registers::novoBotao(this, "Button_AbrirComExcel", u8("Abrir com Excel"));
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(Button_Configurar);
    botoes->addWidget(Button_AbrirComExcel);
    botoes->addStretch(1);
    criterios()->addRow(QString(), botoes);

    // Choosing "Veiculo" shows the message and puts the choice back. Setting the index to 0 fires
    // this same signal again, and the test on `i` ends that second call at once.
    connect(ComboBox_TipoDeRelatorio, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i != 1)
            return;
        ui::showMessage(u8("Desculpe o Transtorno - Relatório ainda em Contrução!"));
        ComboBox_TipoDeRelatorio->setCurrentIndex(0);
    });
    const auto mostraOrdem = [this](int i) { ComboBox_OrdemDeSaida->setVisible(i == 1); };
    connect(ComboBox_QuebraPagina, &QComboBox::currentIndexChanged, this, mostraOrdem);
    // Called by hand because the combo was filled before the connection was made, so no signal has
    // hidden the order list yet. The order applies only to the by-store form.
    mostraOrdem(0);
    connect(Button_Configurar, &QPushButton::clicked, this, [this] { shell::ConfiguraImpressora(this); });
    connect(Button_AbrirComExcel, &QPushButton::clicked, this, [this] { AbrirComExcel(); });
    setMinimumSize(760, 300);
}

// The digits are taken again here whatever the field holds, and a path that installationPath turns
// down comes back as an empty string. gravaRelatorioDeCampanha treats that as an invalid name and
// writes nothing.
QString arquivoDoRelatorioDeCampanha(const QString &prefixo, const QString &codigo)
{
    // only the campaign's digits make the name, so no typed text reaches the path
    return os::installationPath(u8("C:\\Carrovelox 3.0\\") + prefixo + shell::SoNumeros(codigo.trimmed()) + u8(".TXT")).value_or(QString());
}

QString TForm_RelatorioDeCampanha::arquivoDeTexto() const
{
    return arquivoDoRelatorioDeCampanha(u8("Relatório de Campanha "), Edit_CodigoDaCampanha->text());
}

// An unknown branch is not an error: with no row, each field reads as empty and the header lines
// come out blank. leDados uses the address and the city from here but takes the firm's name from
// the installation settings.
FilialDoRelatorio leFilialDoRelatorio(remote::ConnectionBroker *operacional, const QString &filial)
{
    const data::DataPacket f = registers::consulta(operacional, QLatin1String(sql::FilialDoRelatorio), {Param{u8("Filial"), filial.trimmed()}});
    const auto daFilial = [&f](const char *n) { return f.rows.isEmpty() ? QString() : f.rows.first().value(f.indexOf(QLatin1String(n))).toString().trimmed(); };
    return {daFilial("RazaoSocial"), daFilial("TipoDeEndereco") + u' ' + daFilial("Endereco") + u' ' + daFilial("Numero"),
            daFilial("Cidade") + u' ' + daFilial("Uf")};
}

// ColunasDoRelatorio is shared with the page builder, so the width set here and the rule drawn
// there change together. The 66 lines must stay above UltimaDoCorpo, or the body would run past
// the page.
print::TextSettings configuracaoDoRelatorioDeCampanha(const QString &titulo, const QString &legenda, bool emArquivo)
{
    print::TextSettings st = print::previewedReport(print::Pitch::S17cpp, 66, ColunasDoRelatorio, titulo);
    st.printer = emArquivo ? print::PrinterModel::Epson : print::PrinterModel::Grafico;
    st.preview.zoom = -1;
    st.preview.look = print::PageLook::Striped;
    st.preview.showRead = false;
    st.preview.caption = legenda;
    return st;
}

// writeTextFile returns the error text, empty on success. The job is abandoned only after its
// document has been turned into lines, and on failure as well, so a caller that needs anything
// from it, such as the page count, has to read it beforehand.
bool gravaRelatorioDeCampanha(print::TextJob &job, const QString &arquivo)
{
    text::TextFileOptions o;
    o.replacement = '?';
    const QString erro = arquivo.isEmpty() ? u8("O nome do arquivo não é válido.")
                                           : text::writeTextFile(arquivo, print::plainTextLines(job.document(), formaDoArquivoDeTexto()), o);
    job.abandon();
    if (!erro.isEmpty()) {
        ui::showMessage(u8("Não foi possível gravar ") + arquivo + u8(": ") + erro);
        return false;
    }
    ui::showMessage(u8("TXT Gerado na Pasta ") + QDir::toNativeSeparators(os::installFolder()));
    return true;
}

namespace {

// Trimming matters beyond looks: these values are compared with each other and used as hash keys,
// so padding on one side alone would make equal codes differ.
QString textoDoRelatorio(const data::ClientDataSet *ds, const char *nome) { return ds->fieldByName(QLatin1String(nome))->value().toString().trimmed(); }
QDateTime momentoDoRelatorio(const data::ClientDataSet *ds, const char *nome) { return ds->fieldByName(QLatin1String(nome))->value().toDateTime(); }

} // namespace

// Fills the header first, then the rows of the chosen form, then the waiting stores. Returns false
// when the campaign is not found or the form has no rows, in which case the output lists are not
// to be used. A data::RemoteError is not handled here and goes to ImprimirRelatorio.
bool TForm_RelatorioDeCampanha::leDados(Forma forma, CabecalhoDoRelatorioDeCampanha &cab, QList<SaidaDaCampanha> &porLoja,
                                        QList<RelacaoDaCampanha> &porVeiculo, QList<LojaAguardando> &aguardando)
{
    const QString filial = shell::Config().Filial.trimmed(), codigo = Edit_CodigoDaCampanha->text().trimmed();
    // The same two values under two pairs of names, because the queries differ in what they call
    // them: the campaign dataset and the delivery query take this pair, the by-store, waiting and
    // shipment queries the next one.
    const data::Params daCampanha{Param{u8("Filial"), filial}, Param{u8("CodigoDaCampanha"), codigo}};
    const data::Params doConhecimento{Param{u8("FilialVRK"), filial}, Param{u8("CodigoDaCampanhaVRK"), codigo}};
    const FilialDoRelatorio f = leFilialDoRelatorio(m_operacional, filial);
    cab.firma = instalacao::firmaDoProtocoloDeCampanha(filial);
    cab.codigoDigitado = codigo;
    cab.enderecoDaFilial = f.endereco;
    cab.cidadeDaFilial = f.cidade;

    data::ClientDataSet *campanha = registers::novoDataSet(this, "ClientDataSet_ImpCamp", m_operacional, QLatin1String(sql::ProviderImpCamp),
                                                           QLatin1String(sql::CampanhaDaEntrega));
    // Frees the dataset on every way out, early returns and exceptions included, so repeated runs
    // do not leave datasets behind under the form.
    std::unique_ptr<data::ClientDataSet> dono(campanha);
    data::ClientDataSet *relacoes = data::conjuntoAninhado(campanha, "ClientDataSet_ImpCampRE", sql::NivelDasRelacoesDaImpressao);
    // Nested in `relacoes`, not in `campanha`: the inner loop further down walks the stores of
    // whichever delivery list `relacoes` stands on.
    data::ClientDataSet *lojas = data::conjuntoAninhado(relacoes, "ClientDataSet_CampRELojas", sql::NivelDasLojasDaImpressao);
    data::ClientDataSet *todas = data::conjuntoAninhado(campanha, "ClientDataSet_TodasAsLojas", sql::NivelDeTodasAsLojasDaImpressao);
    campanha->params() = daCampanha;
    campanha->open();
    if (campanha->isEmpty())
        return false;
    cab.campanha = textoDoRelatorio(campanha, "CodigoDaCampanha");
    cab.descricao = textoDoRelatorio(campanha, "DescricaoDaCampanha");
    cab.emissao = momentoDoRelatorio(campanha, "DataDeEmissao").date();
    // each store's brand, for its delivery row; the header names the first store's
    QHash<QString, QString> bandeiraDaLoja;
    QString primeiraBandeira;
    for (todas->first(); !todas->eof(); todas->next()) {
        // Takes the first brand that is not blank, so a leading store without one is passed over.
        // If none has a brand, the lookup below is skipped and the header shows only its label.
        if (primeiraBandeira.isEmpty())
            primeiraBandeira = textoDoRelatorio(todas, "CodigoDaBandeira");
        // A CNPJ that occurs twice keeps the brand of its last row.
        bandeiraDaLoja.insert(textoDoRelatorio(todas, "CnpjDestinatario"), textoDoRelatorio(todas, "CodigoDaBandeira"));
    }
    if (!primeiraBandeira.isEmpty()) {
        const data::DataPacket b =
            registers::consulta(m_operacional, QLatin1String(sql::DescricaoDaBandeira), {Param{u8("CodigoDaBandeira"), primeiraBandeira}});
        cab.bandeira = b.rows.isEmpty() ? QString() : b.rows.first().value(0).toString().trimmed();
    }

    if (forma == Forma::PorLoja) {
        // Must keep the order of the entries in ComboBox_OrdemDeSaida, as the index links the two:
        // entry 3, "Nome do Motorista", picks PorLojaPeloMotorista. The clamp turns the -1 of a
        // combo without a selection into 0.
        static const char *const ordens[] = {sql::PorLojaPelaPlaca, sql::PorLojaPelaLoja,   sql::PorLojaPelaFantasia, sql::PorLojaPeloMotorista,
                                             sql::PorLojaPelaCidade, sql::PorLojaPelaRelacao, sql::PorLojaPelaUf,     sql::PorLojaPelaSaida};
        const int ordem = std::clamp(ComboBox_OrdemDeSaida->currentIndex(), 0, 7);
        const data::DataPacket p = registers::consulta(m_operacional, QLatin1String(ordens[ordem]),
                                                       doConhecimento + data::Params{Param{u8("Situacao"), u8("CANCELADA")}});
        const auto t = [&p](const data::Row &r, const char *n) { return r.value(p.indexOf(QLatin1String(n))).toString().trimmed(); };
        // Filled by position, so the values must follow the field order of SaidaDaCampanha. Nearly
        // all are strings, and a swap would compile and print in the wrong column.
        for (const data::Row &r : p.rows)
            porLoja.append({t(r, "Placa"), t(r, "NomeMotorista"), t(r, "RelacaoDeEntrega"), r.value(p.indexOf(u8("Emissao"))).toDateTime(),
                            t(r, "NumeroDaLoja"), t(r, "Fantasia"), t(r, "Cidade"), t(r, "Uf")});
        if (porLoja.isEmpty())
            return false;
    } else {
        m_lojasDaPlanilha.clear();
        // Kept in the form for AbrirComExcel. A by-store run does not reach this branch and leaves
        // the earlier values in place.
        m_campanhaDaPlanilha = cab.campanha;
        for (relacoes->first(); !relacoes->eof(); relacoes->next()) {
            RelacaoDaCampanha r{textoDoRelatorio(relacoes, "Placa"),    textoDoRelatorio(relacoes, "NomeMotorista"), textoDoRelatorio(relacoes, "RelacaoDeEntrega"),
                                momentoDoRelatorio(relacoes, "Emissao"), textoDoRelatorio(relacoes, "Telefone"),     textoDoRelatorio(relacoes, "Celular"),
                                textoDoRelatorio(relacoes, "Nextel"),    {}};
            m_lojasDaPlanilha.clear();
            for (lojas->first(); !lojas->eof(); lojas->next()) {
                LojaDaSaida l;
                l.loja = textoDoRelatorio(lojas, "NumeroDaLoja");
                l.fantasia = textoDoRelatorio(lojas, "FAntasia");
                l.cidade = textoDoRelatorio(lojas, "Cidade");
                l.uf = textoDoRelatorio(lojas, "Uf");
                l.campanha = textoDoRelatorio(lojas, "CodigoDaCampanhaVRK");
                // Skips the store only; its delivery list is still added below, even with no
                // stores. The page builder applies the same test to the same checkbox, but
                // filtering here also keeps these stores out of the spreadsheet rows.
                if (CheckBox_SomenteLojas->isChecked() && l.campanha != cab.campanha)
                    continue;
                // The order must match the column titles in AbrirComExcel, since the cells are
                // written there by position.
                m_lojasDaPlanilha.append({textoDoRelatorio(lojas, "Filial"), textoDoRelatorio(lojas, "Serie"), textoDoRelatorio(lojas, "RelacaoDeEntrega"), l.fantasia, l.loja, l.cidade,
                                          l.uf, textoDoRelatorio(lojas, "Cnpj")});
                // One query per store, so it is made only when its answer gets printed. Stores of
                // other campaigns keep `entregue` false and show the blanks.
                if (forma == Forma::Acompanhamento && l.campanha == cab.campanha) {
                    const QString cnpj = textoDoRelatorio(lojas, "Cnpj");
                    const data::DataPacket e = registers::consulta(
                        m_operacional, QLatin1String(sql::EntregaDaLojaNoRelatorio),
                        daCampanha + data::Params{Param{u8("CodigoDaBandeira"), bandeiraDaLoja.value(cnpj)}, Param{u8("CnpjDestinatario"), cnpj}});
                    // A missing row and a null date both mean not delivered. The columns are read
                    // by position as date, time, receiver and post, so the query has to select
                    // them in that order.
                    if (!e.rows.isEmpty() && !e.rows.first().value(0).isNull()) {
                        const data::Row &d = e.rows.first();
                        l.entregue = true;
                        l.dataDeEntrega = d.value(0).toDateTime();
                        l.hora = d.value(1).toString().trimmed();
                        l.recebedor = d.value(2).toString().trimmed();
                        l.cargo = d.value(3).toString().trimmed();
                    }
                }
                r.lojas << l;
            }
            porVeiculo << r;
        }
        if (porVeiculo.isEmpty())
            return false;
    }
    const data::DataPacket a = registers::consulta(m_operacional, QLatin1String(sql::LojasAguardandoEmbarque), doConhecimento);
    for (const data::Row &r : a.rows) {
        const auto t = [&](const char *n) { return r.value(a.indexOf(QLatin1String(n))).toString().trimmed(); };
        LojaAguardando l{t("NumeroDaLoja"), t("FAntasia"), t("Cidade"), t("Uf")};
        // The by-vehicle form lists every waiting store without looking at the count, so it is
        // spared a query per store. In the other forms an empty answer ends as 0, which keeps the
        // store on the list.
        if (forma != Forma::PorVeiculo)
            l.embarques = registers::consulta(m_operacional, QLatin1String(sql::EmbarquesDaLoja),
                                              doConhecimento + data::Params{Param{u8("NumeroDaLoja"), l.loja}})
                              .rows.value(0)
                              .value(0)
                              .toInt();
        aguardando << l;
    }
    return true;
}

int TForm_RelatorioDeCampanha::ImprimirRelatorio()
{
    const QString digitado = Edit_CodigoDaCampanha->text().trimmed();
    try {
        // The result goes back into the field because leDados and arquivoDeTexto read the code
        // from there, not from `digitado`.
        Edit_CodigoDaCampanha->setText(shell::IncrementaComZeros(digitado, 0, 10));
    } catch (const shell::ErroDeConversao &) {
        ui::showMessage(u8("Utilize apenas números para este campo."));
    }
    // "Loja" wins over the checkbox: with both chosen the by-store form is printed, and the tick
    // counts only when the break is by vehicle.
    const Forma forma = ComboBox_QuebraPagina->currentIndex() == 1 ? Forma::PorLoja
                        : CheckBox_Acompanhamento->isChecked()      ? Forma::Acompanhamento
                                                                    : Forma::PorVeiculo;
    CabecalhoDoRelatorioDeCampanha cab;
    QList<SaidaDaCampanha> porLoja;
    QList<RelacaoDaCampanha> porVeiculo;
    QList<LojaAguardando> aguardando;
    bool achou = false;
    {
        // The inner block ends the waiting notice once the data is read, before the "not
        // registered" message or the preview can appear.
        shell::ProcessaNoEscopo espera(u8("Aguarde...Preparando o Relatório!"));
        try {
            achou = leDados(forma, cab, porLoja, porVeiculo, aguardando);
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
            return 0;
        }
    }
    // The same message covers an unknown campaign and one that has no rows for the chosen form.
    if (!achou) {
        ui::showMessage(u8("Campanha não Cadastrada!"));
        Edit_CodigoDaCampanha->setFocus();
        return 0;
    }
    const bool emArquivo = CheckBox_SalvarEmTxt->isChecked();
    const QString codigo = Edit_CodigoDaCampanha->text().trimmed();
    const print::TextSettings st = configuracaoDoRelatorioDeCampanha(forma == Forma::PorLoja          ? u8("Campanha") + codigo
                                                                      : forma == Forma::Acompanhamento ? u8("Campanha ") + codigo
                                                                                                       : u8("Relatório de Campanha"),
                                                                      forma == Forma::PorVeiculo ? u8("Visualização Relatorio de Campanha")
                                                                                                 : u8("Visualização Relatório de Campanha"),
                                                                      emArquivo);
    print::TextJob job(st);
    job.open();
    montaRelatorioDeCampanha(job, forma, cab, porLoja, porVeiculo, aguardando, CheckBox_SomenteLojas->isChecked());
    // Read while the job is still live, because both ways out below end it: close() for the
    // preview, abandon() inside gravaRelatorioDeCampanha.
    const int paginas = job.currentPage();
    if (!emArquivo)
        return job.close() ? paginas : 0;
    return gravaRelatorioDeCampanha(job, arquivoDeTexto()) ? paginas : 0;
}

// Returns true only once the workbook has been written and passed on to the desktop; a refusal, no
// earlier by-vehicle run or a failed write all give false.
bool TForm_RelatorioDeCampanha::AbrirComExcel()
{
    if (!ui::askYesNo(u8("Deseja Abrir os dados com o Microsoft Excel?")))
        return false;
    if (m_campanhaDaPlanilha.isEmpty()) {
        ui::showMessage(u8("Visualize o Relatório Primeiro!"));
        return false;
    }
    office::Sheet folha;
    // Eight titles for the eight values that leDados stores per row, in the same order.
    for (const char *t : {"Filial", "Serie", "RelacaoDeEntrega", "FAntasia", "NumeroDaLoja", "Cidade", "Uf", "Cnpj"})
    {
        office::SheetColumn c;
        c.title = QLatin1String(t);
        c.width = 16;
        folha.columns.append(c);
    }
    for (const QStringList &l : m_lojasDaPlanilha) {
        QList<QVariant> linha;
        // Each cell stays a string, so codes such as the CNPJ are handed over with their leading
        // zeros.
        for (const QString &v : l)
            linha << v;
        folha.rows << linha;
    }
    const QString arquivo =
        os::installationPath(u8("C:\\Carrovelox 3.0\\Campanha") + shell::SoNumeros(m_campanhaDaPlanilha) + u8(".xlsx")).value_or(QString());
    try {
        // An empty path leaves by the same route as a failed write: the handler below shows its
        // message and nothing is opened.
        if (arquivo.isEmpty())
            throw office::SpreadsheetError(QString());
        office::writeXlsx(arquivo, {folha});
    } catch (const office::SpreadsheetError &) {
        ui::showMessage(u8("A Planilha ") + arquivo + u8(" pode esta aberta!\rVocê precisa primeiro fechar a Planilha para Salvar."));
        return false;
    }
    office::openWithDesktop(arquivo);
    return true;
}

} // namespace cv::sales
