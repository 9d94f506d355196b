#pragma once
// TForm_NotaFiscalCadastro ("Lançamento de Notas Fiscais"): the shippers' invoices a branch is
// to carry, one bill of lading with its nested details through DataSetProvider_Conhecimento of
// the operational server; parties through DataSetProvider_ClienteLicenca of the general data
// server and DataSetProvider_ResponsavelPeloFrete; searches and look-ups through the generic
// provider with the named statements of invoices/Consultas.h. Opened from the menu rows
// "0283", "0286" and "0301" (Form_NotaFiscalCadastro) by whoever's profile holds them; the
// rows set the two modes. The server refuses changes to a bill whose CT-e is locked whatever
// this screen shows.
//
// A party that is missing is registered, and one of several is chosen, in the pickups' client
// windows (pickup server); a party is changed in the basic client register. The parties and the
// invoice rows are in NotaFiscalCadastroPartes.cpp, their rules in invoices/RegrasDaNota.h.
//
// The ICMS panel of one installation opens on the chord of the letter keys I and C held down
// together.

#include "freight/NotaEmLancamento.h"
#include "platform/data/Provider.h"

#include <QCborMap>
#include <QDate>
#include <QSet>
#include <QStringList>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::freight { struct TFrete; struct EntradaInformaFrete; struct BaseDoFreteInformado; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBEdit; class DBComboBox; class DBLookupComboBox; class MaskEdit; }

namespace cv::invoices {

class TForm_Cubagem;
enum class BotaoDoFrete;
enum class PassoDaGuarda;

// The entry's road to the operational server: the bill's apply travels as ConfirmaConhecimento
// with the complement of that confirm (read once, then cleared); every other request as it is.
class GravacaoDoConhecimento : public data::ProviderConnection {
public:
    explicit GravacaoDoConhecimento(remote::ConnectionBroker *operacional) : m_operacional(operacional) {}
    data::OpenResult open(const data::OpenRequest &request) override;
    data::OpenResult fetchMore(const QString &provider, qint64 cursor, int packetRecords) override;
    data::ApplyResult applyUpdates(const QString &provider, const data::Delta &delta, int maxErrors) override;
    QCborMap complemento;   // what goes with the next apply
    QCborMap resposta;      // what the last apply answered

private:
    remote::ConnectionBroker *m_operacional;
};

// Whether the NF-e download library can be used; unset: it cannot.
void setBibliotecaNFeDisponivel(std::function<bool()> disponivel);
// Installs our own reader of the NF-e access key (invoices::leChaveDeAcesso) as that library.
void instalaLeitorDeChaveNFe();
// What a new entry opens when its reader box is ticked (the NF-e access-key window of NF-e
// handling, which registers it); unset: nothing opens. An entry's own abreChaveDeAcessoNFe
// replaces it for that entry.
class TForm_NotaFiscalCadastro;
void setAberturaDaChaveDeAcessoNFe(std::function<void(TForm_NotaFiscalCadastro &)> abre);

class TForm_NotaFiscalCadastro : public QWidget, public freight::NotaEmLancamento {
    Q_OBJECT
    Q_PROPERTY(bool CalculoDeFrete READ modoCalculoDeFrete WRITE setModoCalculoDeFrete)
    Q_PROPERTY(bool ManutencaoDeConhecimento READ modoNumeroManual WRITE setModoNumeroManual)
public:
    // Null brokers: the session's (dmConexao).
    explicit TForm_NotaFiscalCadastro(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                      remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);
    ~TForm_NotaFiscalCadastro() override;

    bool modoCalculoDeFrete() const { return ModoCalculoDeFrete; }
    void setModoCalculoDeFrete(bool v) { ModoCalculoDeFrete = v; }
    bool modoNumeroManual() const { return ModoNumeroManual; }
    void setModoNumeroManual(bool v) { ModoNumeroManual = v; }

    // --- data ---------------------------------------------------------------------------------
    data::ClientDataSet *ClientDataSet_Conhecimento, *ClientDataSet_CnhNotaFiscal, *ClientDataSet_Cubagem,
        *ClientDataSet_LocalDeEntrega, *ClientDataSet_LocalDeSaida, *ClientDataSet_CnhRedespacho, *ClientDataSet_CnhAEmbarcar,
        *ClientDataSet_CnhColeta, *ClientDataSet_ConhecimentoAFaturar, *ClientDataSet_Observacao;
    data::ClientDataSet *ClientDataSet_Remetente, *ClientDataSet_Destinatario, *ClientDataSet_Consignatario,
        *ClientDataSet_ResponsavelPeloFrete;
    data::ClientDataSet *ClientDataSet_Pesquisa, *ClientDataSet_FilialOrigem, *ClientDataSet_FilialDestino, *ClientDataSet_Serie,
        *ClientDataSet_CtrcServico, *ClientDataSet_ConhecimentoProduto, *ClientDataSet_TabelaDoVeiculo, *ClientDataSet_ClienteEdi,
        *ClientDataSet_CnhLocalColetaEntrega, *ClientDataSet_CnhCalcularDeAte, *ClientDataSet_Geral;
    // The quotations the freight side lists (it sets their command) and the items of the current one.
    data::ClientDataSet *ClientDataSet_Cotacao, *ClientDataSet_CotacaoItem;
    // The bills that already carry the invoice being typed.
    data::ClientDataSet *ClientDataSet_ExisteNf;

    // --- screen state -------------------------------------------------------------------------
    bool ModoCalculoDeFrete = false;
    bool ModoNumeroManual = false;
    bool FreteCalculado = false;
    QString SeriePadrao, TabelaDeNaoCadastrados, CidadeDoPrazoDeEntrega, UltimoRemetente, UltimoDestinatario,
        ProximaLinhaDeObservacao, ColetaVinculadaFilial, ColetaVinculadaControle, ProdutoPadrao, AidfDaFilial;
    QDate DataDeReferencia;
    bool BibliotecaNFe = false;

    // --- controls -----------------------------------------------------------------------------
    QTabWidget *PageControl;
    QComboBox *ComboBox_Pesquisar;
    QWidget *Panel_Numero, *Panel_Periodo, *Panel_Cliente, *Panel_CalcularFrete;
    QLabel *Label_Numero;
    QLineEdit *MaskEdit_FilialControle, *MaskEdit_Controle, *Edit_Cliente;
    QDateEdit *DateEdit_PeriodoInicial, *DateEdit_PeriodoFinal, *DateEdit_ClienteInicial, *DateEdit_ClienteFinal;
    QPushButton *BitBtn_PesquisarNumero, *BitBtn_PesquisarPeriodo, *BitBtn_PesquisarCliente, *BitBtn_CalcularFrete;
    QCheckBox *CheckBox_CalculoAutomatico;
    QTableView *DBGrid_Pesquisa;

    ui::MaskEdit *MaskEdit_Remetente, *MaskEdit_Destinatario;
    QLineEdit *Edit_DANFE;
    QComboBox *ComboBox_Remetente, *ComboBox_Destinatario;
    QCheckBox *CheckBox_ManterRemetente, *CheckBox_ManterDestinatario;
    QLabel *Label_RemetenteDados, *Label_DestinatarioDados;
    QPushButton *BitBtn_Pagina;

    ui::DBEdit *DBEdit_FilialLancamento, *DBEdit_Controle, *DBEdit_Usuario, *DBEdit_DataDeCadastro, *DBEdit_Natureza,
        *DBEdit_Especie, *DBEdit_Modal, *DBEdit_Coleta, *DBEdit_FilialDestino, *DBEdit_ResponsavelPeloFrete, *DBEdit_ChaveDoSetor;
    ui::DBComboBox *DBComboBox_CifFob, *DBComboBox_FatorDivisorio;
    ui::DBLookupComboBox *DBLookupComboBox_Serie, *DBLookupComboBox_Servico, *DBLookupComboBox_Produto,
        *DBLookupComboBox_TabelaDoVeiculo;
    QLabel *Label_Servico, *Label_FatorDivisorio, *Label_Palete, *Label_Pedido, *Label_OrdemDeCompra, *Label_Pit,
        *Label_PagadorNome, *Label_FreteTotal, *Label_Totais;
    QTableView *DBGrid_NotaFiscal, *DBGrid_Observacao;
    // The invoice grid's navigator: previous, next, insert, post.
    QToolButton *Navegador_Anterior, *Navegador_Proximo, *Navegador_Novo, *Navegador_Confirmar;
    QLineEdit *Edit_TotalVolumes, *Edit_TotalPeso, *Edit_TotalDaNota, *Edit_TotalUnidades, *Edit_TotalDePalete;
    QLabel *Label_Unidades;
    ui::DBEdit *DBEdit_NotaFiscal, *DBEdit_SerieDaNota, *DBEdit_Volumes, *DBEdit_Peso, *DBEdit_ValorDaNota, *DBEdit_Unidades,
        *DBEdit_QuantidadeDePalete, *DBEdit_OrdemDeCompraAlternativo, *DBEdit_PedidoDeCompra, *DBEdit_DANFE;
    ui::DBEdit *DBEdit_FreteTotal, *DBEdit_FreteTotalComplementar;
    QPushButton *BitBtn_Calcular, *BitBtn_F12Calcular, *BitBtn_F12CalcularComplementar, *BitBtn_InformarFrete,
        *BitBtn_InformarFreteComplementar, *BitBtn_F11TabGeral, *BitBtn_F11TabGeralComplementar, *BitBtn_TabelaGeral,
        *BitBtn_Rotas, *BitBtn_RotasComplementar, *BitBtn_Cotacao, *BitBtn_CotacaoComplementar, *BitBtn_TodasRotas,
        *BitBtn_FreteCombinado, *BitBtn_Cubagem, *BitBtn_ExcluirNFe;

    ui::DBEdit *DBEdit_PlacaDoVeiculo, *DBEdit_SegundaPlaca, *DBEdit_OrdemDeCompra, *DBEdit_PrevisaoDeEntrega, *DBEdit_Cfop,
        *DBEdit_Conhecimento, *DBEdit_DataDeEmissao, *DBEdit_Tabela, *DBEdit_Vigencia, *DBEdit_Rota, *DBEdit_Tarifa,
        *DBEdit_FreteAdeme, *DBEdit_Carreto, *DBEdit_Adiantamento, *DBEdit_Pedagio, *DBEdit_SegundaPlacaKzw;
    ui::DBComboBox *DBComboBox_CTEAlterado, *DBComboBox_Percentual, *DBComboBox_RedespachoCifFob;
    QLabel *Label_LocalDeColeta, *Label_LocalDeEntrega, *Label_CalculadoDe, *Label_CalculadoAte, *Label_Consignatario;
    QPushButton *BitBtn_ResponsavelPeloFrete;
    QPushButton *BitBtn_AlterarCidadeColeta, *BitBtn_Consignatario, *BitBtn_LocalDeSaida, *BitBtn_LocalDeEntrega,
        *BitBtn_Redespacho, *BitBtn_DestinoDoCalculo;
    QWidget *Panel_Ctrtc, *Panel_Kzw, *Panel_Icms, *Panel_Unidade;
    QCheckBox *CheckBox_DisponibilizarFaturamento = nullptr, *CheckBox_DisponibilizarEntrega, *CheckBox_Unidades;

    QCheckBox *CheckBox_Leitor, *CheckBox_LeituraAutomatica;
    QToolButton *ToolButton_Fechar, *ToolButton_Configurar, *ToolButton_Proximo, *ToolButton_Anterior, *ToolButton_Ultimo,
        *ToolButton_Novo, *ToolButton_Deletar, *ToolButton_Confirmar, *ToolButton_Cancelar, *ToolButton_Ajuda,
        *ToolButton_Etiquetas, *ToolButton_Calculadora, *ToolButton_Impressora, *ToolButton_ImpMinuta;

    // --- steps --------------------------------------------------------------------------------
    void CMFormSetup();                    // once the window is visible
    void ComboBox_PesquisarChange();
    // The searches; false when nothing came (the message shown) or the text is no number.
    bool pesquisaPorControle();
    bool pesquisaPorDocumento();
    bool pesquisaPorPeriodo();
    bool pesquisaPorCliente();
    void PosicionarRemetenteDestinatario();
    void BitBtn_PaginaClick();
    bool Calote();
    bool conferePlaca();
    bool confereSegundaPlaca();
    bool confereOrdemDeCompra();
    bool travado() const { return m_travado; }
    // Navigator buttons, enabled by the bill's state and the CT-e lock.
    void atualizaNavegador();
    void chaveDoIcms();                    // both chord keys down

    // --- parties -------------------------------------------------------------------------------
    void MaskEdit_RemetenteExit();
    void MaskEdit_DestinatarioExit();
    void AlterarRemetente();               // F2
    void AlterarDestinatario();            // F3
    void AlterarConsignatario();
    void BitBtn_ConsignatarioClick();      // consignee and payer at once
    void ComboBox_RemetenteExit();
    void ComboBox_DestinatarioExit();

    // --- invoice rows ----------------------------------------------------------------------------
    void DBEdit_NotaFiscalExit();
    void DBEdit_UnidadesExit();
    void DBEdit_VolumesExit();
    void DBEdit_PesoExit();
    void DBEdit_ValorDaNotaExit();
    void DBEdit_DANFEChange();
    void DBEdit_DANFEExit();
    void novaNota();                       // the navigator's insert

    // Replaceable in tests: the client look-up by kind, text and title (Cnpj, empty when left).
    std::function<QString(const QString &tipo, const QString &texto, const QString &titulo)> consultaCliente;
    // Replaceable in tests: the pickups' client register (mode, CNPJ, contact type, caption, kind)
    // and chooser (kind, text, caption), and the basic register that changes a client (CNPJ,
    // caption); each answers the confirmed CNPJ, empty when left.
    std::function<QString(const QString &modo, const QString &cnpj, const QString &contato, const QString &titulo,
                          const QString &tipo)>
        cadastraCliente;
    std::function<QString(const QString &tipo, const QString &texto, const QString &titulo)> escolheCliente;
    std::function<QString(const QString &cnpj, const QString &titulo)> alteraCliente;
    // The places of the chosen sender and recipient, set by the part of the entry that owns them.
    std::function<void()> geraLocalDeColeta, geraLocalDeEntrega;

    // --- places, sector and destination branch (NotaFiscalCadastroLocais.cpp) ---------------------
    data::ClientDataSet *ClientDataSet_Transbordo, *ClientDataSet_NomeDoSetor, *ClientDataSet_PossiveisFiliais,
        *ClientDataSet_Redespacho;
    QPushButton *BitBtn_CnhLocEntrega, *BitBtn_CnhCalcularDe, *BitBtn_FilialDestino;
    QLabel *Label_SiglaFilialDestino, *Label_Setor;
    int FatorDeCubagem = 300;
    QString ClassificacaoDaOutraParte;
    // The city code of a UF and city name; "000000" when there is none.
    QString CodigoDaCidade(const QString &uf, const QString &cidade);
    void GeraLocalDeColeta();
    void GeraLocalDeEntrega();
    void CnhLocalColetaEntrega();
    void CnhCalcularDeAte();
    void Setorizar();
    void ClientDataSet_ConhecimentoFilialDestinoChange();
    // The four place buttons: pickup, delivery, calculate-from, calculate-to.
    enum class Local { Coleta, Entrega, CalcularDe, CalcularAte };
    void alteraLocal(Local local);
    QString EscolheNovaCidade(const QString &ufAtual, const QString &cidadeAtual, const QString &titulo);
    void BitBtn_LocalDeSaidaClick();
    void BitBtn_LocalDeEntregaClick();
    void BitBtn_RedespachoClick();
    void BitBtn_FilialDestinoClick();
    void DBEdit_FilialDestinoExit();
    // The CFOP of the bill from its places, carrier, parties and service.
    void Cfop();
    void ObservacaoDoIcms(const QString &texto);
    int CubagemDaRota();
    // Replaceable in tests: the city-change window (UF, city, title; the code, empty when left),
    // the branch chosen among the sector's (empty when left), and the address windows (true on OK).
    std::function<QString(const QString &uf, const QString &cidade, const QString &titulo)> escolheNovaCidade;
    std::function<QString()> escolheFilialDestino;
    std::function<bool()> editaLocalDeSaida, editaLocalDeEntrega;

    // --- new entry, confirm and cancel (NotaFiscalCadastroConfirma.cpp) ----------------------------
    // The recipient compared with the branch's CNPJ before the checks is the recipient, as the
    // screen always compared it; the question's text is kept as written.
    data::ClientDataSet *ClientDataSet_MostraColeta, *ClientDataSet_MostraColetaObs, *ClientDataSet_CTeComplementar;
    // The pickup this confirm closes (automatic closing), sent with the bill.
    QString BaixaFilial, BaixaControle;
    void NovoConhecimento();               // "&Novo F5"
    bool ConfirmarConhecimento();          // "&Confirmar F6"; true when the bill was stored
    void CancelarConhecimento();           // "&Cancelar F7"
    void ImprimirMinuta();                 // "Imp. Minuta": numbers a waiting minuta and previews it
    void ImprimirEtiquetas();              // "   Etiquetas": the current invoice's volume labels
    void DBEdit_ConhecimentoExit();        // the typed document number
    void DBEdit_ColetaExit();              // the pickup linked by hand
    void BaixaColeta(const QString &filial, const QString &controle);
    void BaixaColetaAutomatica();
    // The register server the pending-pickup list comes from; null: the session's.
    void usaServidorDeCadastro(remote::ConnectionBroker *cadastro);
    // Replaceable in tests: the pending-pickup chooser (the key, empty when none was taken), the
    // complemented CT-e's key box (empty when cancelled) and the NF-e access-key window.
    std::function<QString()> escolheColetaPendente;
    std::function<QString()> pedeChaveDoComplemento;
    std::function<void()> abreChaveDeAcessoNFe;

    // freight::NotaEmLancamento
    int FatorDivisorio() const override;
    QString SerieDoConhecimento() const override;
    QString CodigoDoProduto() const override;
    QString CnpjRemetente() const override;
    double CalculaTaxaDeColeta(const QString &cnpjRemetente) override;
    freight::ChaveDaColeta ColetaDoConhecimento() const override;
    freight::ChaveDaColeta ColetaDaTarifaDeColeta() const override;
    double TarifaDeColeta() const override;

    // --- freight (NotaFiscalCadastroFrete.cpp) -----------------------------------------------------
    QString TabelaDoCalculo;
    bool EscolherRota = false;
    // Rows of a new bill's freight history and the pickup its fee came from: sent with the
    // confirm, dropped by a cancel.
    QStringList HistoricoDoFretePendente;
    QString TaxaDeColetaFilial, TaxaDeColetaControle;
    bool PrepararParaCalcular(const QString &tabelaGeral);   // "SIM" for a chosen general table
    void BitBtn_CalcularFreteClick();      // "F12-Calcular"
    void BitBtn_TabelaGeralClick();        // "F11-Tab.Geral"
    void BitBtn_RotasClick();
    void BitBtn_FreteCombinadoClick();     // "Cotação"
    void BitBtn_InformarFreteClick();
    void BitBtn_CalculoFreteClick();       // the bills waiting for a freight
    void dxBarButton_CalculadoraClick();
    bool CotacaoEmAberto(const QString &cnpjDoPagador, const QString &perguntar);
    QString VerificaRestricaoDoRemetente();
    QString VerificaRestricaoDoDestinatario();
    QString VerificaRestricaoDoConsignatario(const QString &cnpj);
    void GravaHistoricoDoFrete(const QString &texto);
    // Both CIF/FOB boxes (the bill's and the forwarding carrier's) share these.
    void DBComboBox_CifFobClick();
    void DBComboBox_CifFobExit();
    void DBComboBox_CifFobChange();
    void ClientDataSet_ConhecimentoCnpjResponsavelPeloFreteChange();
    // Replaceable in tests: the general-table picker (the table, empty when left), the quotation
    // window (branch, number and item taken with OK; empty when closed otherwise) and the
    // informed-freight dialog.
    std::function<QString()> escolheTabelaGeral;
    std::function<QStringList()> consultaCotacao;
    std::function<bool(const freight::EntradaInformaFrete &, const freight::BaseDoFreteInformado &, freight::TFrete &)> informaFrete;

    // --- cubage (NotaFiscalCadastroCubagem.cpp) ----------------------------------------------------
    // The bill's cubic metres and cubic weight, tied by the route's factor (invoices/RegrasDaCubagem.h).
    ui::DBEdit *DBEdit_Cubagem, *DBEdit_PesoCubado;
    TForm_Cubagem *Form_Cubagem = nullptr;   // made on first use, kept
    void BitBtn_CubagemClick();            // "F4"
    void DBEdit_CubagemExit();
    void DBEdit_PesoCubadoExit();

    // --- deleting the bill and an invoice row (NotaFiscalCadastroExclusao.cpp) ----------------------
    // Through the server methods of invoices/server/ExclusaoNoLancamento.h.
    void DeletarConhecimento();            // "&Deletar  F8"
    void ExcluirNFe();                     // "Excluir NF-e"; also Ctrl+Delete in the invoice grid

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void montaPesquisa(QWidget *pagina);
    void montaPartes(QWidget *pagina);
    void montaDados(QWidget *pagina);
    void montaComplementares(QWidget *pagina);
    void montaBarra();
    void montaLocais();
    void recalculaPesoCubado();
    QList<QVariantList> linhasDe(const QString &sql, const QList<std::pair<QString, QVariant>> &params);
    void criacao();
    void reabre(data::ClientDataSet *ds, const char *sql, const QVariantList &valores);
    QString primeiroValor(const char *sql, const QList<std::pair<QString, QVariant>> &params);
    bool mostraPesquisa(const char *sql, const QList<std::pair<QString, QVariant>> &params, const char *vazio);
    void avaliaTrava();
    // A stored bill shows the "Disponibilizar para Faturamento" kept on it (unticked only when "NAO").
    void mostraDisponibilizarFaturamento();
    void aplicaTrava(bool travado);
    void aoMudarDePagina(int pagina);
    bool teclaDaTela(QKeyEvent *k);
    QString campo(data::ClientDataSet *ds, const char *nome) const;
    struct TextosDaParte;
    bool pesquisaDaParte(const TextosDaParte &p);
    void mostraPartes();
    void defaultsDaNota(data::ClientDataSet &nf);
    void notaRepetida();
    void totalDaNota(const char *campoDoConhecimento, const char *agregado);
    void fimDasNotas();
    QString cadastra(const QString &modo, const QString &cnpj, const QString &titulo, const QString &tipo);
    QString altera(const QString &cnpj, const QString &titulo);

    void montaConfirma();
    void defaultsDoConhecimento(data::ClientDataSet &c);
    bool conferenciasDoConfirmar();
    void completaOConhecimento();
    bool gravaOConhecimento();   // false when the server refused the bill

    void montaFrete();
    void montaCubagem();                  // also wires "Excluir NF-e"
    bool pagadorDefinido();
    bool conhecimentoNovo() const;
    void complementoDoFrete(QCborMap &extra) const;
    void limpaFreteDoLancamento();
    bool passoDaGuarda(PassoDaGuarda passo);
    bool guardasDoFrete(BotaoDoFrete botao);
    void escreveResultadoDoFrete(const freight::TFrete &r);
    void proximoDaFila();
    void tomaACotacao(const QString &filial, const QString &controle, const QString &sequencia);
    void taxaDeColetaDoBotao();
    freight::ChaveDaColeta m_coletaDaTarifa;
    double m_tarifaDeColeta = 0, m_taxaDoBotao = 0;

    remote::ConnectionBroker *m_operacional, *m_licenca, *m_faturamento;
    GravacaoDoConhecimento *m_gravacao = nullptr;
    bool m_montada = false;
    bool m_travado = false;
    int m_paginaAnterior = 0;
    QSet<int> m_teclasDoAcorde;
};

// Registers "TForm_NotaFiscalCadastro" in the screen registry, with our NF-e access-key reader.
void registraTelasDeLancamento();

} // namespace cv::invoices
